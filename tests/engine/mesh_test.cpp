#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_builder.h"

namespace rimguard {
namespace {

Mesh Cube() {
  MeshBuilder builder;
  builder.Cuboid(Vec3(2));
  return builder.Take();
}

void MoveRight(Mesh& mesh) {
  for (Vertex& vertex : mesh.vertices) vertex.position.x += 1;
}

// A mesh that has let its copy go keeps its measures, and it and what is made from it are built
// again from its recipe; one that nothing could build again keeps its copy.
TEST(SharedMesh, KeepsItsMeasuresAndIsBuiltAgainFromItsRecipe) {
  int builds = 0;
  const MeshPtr source = Share([&builds] {
    ++builds;
    return Cube();
  });
  source->LetGo();
  EXPECT_EQ(source->bytesKept(), 0);
  EXPECT_EQ(source->bounds().max, Vec3(1));
  EXPECT_FLOAT_EQ(source->radius(), std::sqrt(3.0F));
  EXPECT_EQ(source->vertexCount(), 24);
  EXPECT_EQ(source->triangleCount(), 12);

  const MeshPtr moved = ShareChanged(source, MoveRight);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(moved->bounds().max.x, 2);
  moved->LetGo();
  EXPECT_EQ(moved->Whole()->vertices[5].position, source->Whole()->vertices[5].position + kRight);
  EXPECT_EQ(builds, 4);

  const MeshPtr kept = Share(Cube());
  kept->LetGo();
  EXPECT_GT(kept->bytesKept(), 0);
  const MeshPtr movedKept = ShareChanged(kept, MoveRight);
  movedKept->LetGo();
  EXPECT_EQ(movedKept->Whole()->vertices[5].position, kept->Whole()->vertices[5].position + kRight);
}

}  // namespace
}  // namespace rimguard
