/*
 * Builds each solid, sums the signed volumes of the tetrahedra between the origin and its
 * triangles, and compares the sum with the volume known from geometry. Triangles that face away
 * from the origin add and those that face it subtract, so the sum is right only if the winding
 * agrees all over.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace rimguard {
namespace {

struct Solid {
  const char* name;
  void (*add)(MeshBuilder&);
  float volume;
};

// A wrong winding or an open end changes the volume, and a wrong normal points into it.
TEST(MeshBuilder, ShapesAreClosedAndFaceOutwards) {
  const Solid solids[] = {
      {"cuboid",
       [](MeshBuilder& b) {
         b.Cuboid({1, 2, 3});
       },
       6},
      {"rounded box",
       [](MeshBuilder& b) {
         b.RoundedBox({1, 2, 3}, 0.1F, 2);
       },
       5.95F},
      {"sphere", [](MeshBuilder& b) { b.Sphere(1, 48); }, 4 * kPi / 3},
      {"cone", [](MeshBuilder& b) { b.Cone(1, 0, 3, 48); }, kPi},
      {"torus", [](MeshBuilder& b) { b.Torus(2, 0.5F, 48, 32); }, kPi * kPi},
      {"capsule", [](MeshBuilder& b) { b.Capsule(kUp, -kUp, 1, 1, 48); }, 10 * kPi / 3},
      {"tube",
       [](MeshBuilder& b) {
         b.Tube({Vec3(0), kRight, 2.0F * kRight}, 1, 48);
       },
       2 * kPi},
      {"concave extrusion",
       [](MeshBuilder& b) {
         // An L: a square of 4 less a corner of 1, times the depth of 2.
         b.Extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2);
       },
       6},
      {"mirrored", [](MeshBuilder& b) { b.Cuboid(Vec3(1)).Rotate(20, 30, 0).Mirror(); }, 2},
      {"faceted",
       [](MeshBuilder& b) {
         // The negative z mirrors the sphere, so its winding must be turned for the volume to stay
         // positive.
         b.Sphere(1, 48).Scale({3, 1, -1}).Faceted();
       },
       4 * kPi},
  };
  for (const Solid& solid : solids) {
    SCOPED_TRACE(solid.name);
    MeshBuilder builder;
    solid.add(builder);
    // Off the origin, a missing face that would lie in a plane through it, and so add nothing,
    // counts too.
    builder.All().Move({3, 4, 5});
    const Mesh mesh = builder.Take();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vertex& a = mesh.vertices[mesh.indices[i]];
      const Vec3 front = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                    mesh.vertices[mesh.indices[i + 2]].position - a.position);
      volume += glm::dot(a.position, front) / 6;
      ASSERT_GT(glm::dot(front, a.normal), 0);
    }
    // Flat facets cut inside the round shapes, hence the 2% of leeway.
    EXPECT_NEAR(volume, solid.volume, 0.02F * solid.volume);
  }
}

}  // namespace
}  // namespace rimguard
