/*
 * Measures finished meshes, freezes them and counts the bytes they hold. Both forms of Share and
 * ShareChanged end in the constructor, which takes the measures before the data can be let go.
 * From then on a mesh either holds its data or can build it again from its recipe. Each change of
 * what is held goes through Keep, so that the common total stays right.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

namespace rimguard {
namespace {

Bounds BoundsOf(const Mesh& mesh) {
  // Starts from a real vertex, since a box begun at zero would always take in the origin. An empty
  // mesh gets a box of no size there.
  const Vec3 first = mesh.vertices.empty() ? Vec3(0) : mesh.vertices.front().position;
  Bounds bounds{first, first};
  for (const Vertex& vertex : mesh.vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

float RadiusAbout(const Mesh& mesh, Vec3 center) {
  float radius = 0;
  for (const Vertex& v : mesh.vertices)
    radius = std::max(radius, glm::distance(v.position, center));
  return radius;
}

std::size_t BytesOf(const Mesh& mesh) {
  return mesh.vertices.capacity() * sizeof(Vertex) +
         mesh.indices.capacity() * sizeof(std::uint32_t);
}

std::shared_ptr<const Mesh> Frozen(Mesh mesh) {
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

SharedMesh::SharedMesh(Mesh mesh, MeshRecipe recipe)
    : recipe_(std::move(recipe)),
      bounds_(BoundsOf(mesh)),
      radius_(RadiusAbout(mesh, bounds_.center())),
      vertexCount_(mesh.vertices.size()),
      indexCount_(mesh.indices.size()) {
  Keep(Frozen(std::move(mesh)));
}

SharedMesh::~SharedMesh() { Keep(nullptr); }

// Once the data has gone, each call builds it anew and the result is not kept here.
std::shared_ptr<const Mesh> SharedMesh::Whole() const { return kept_ ? kept_ : Frozen(recipe_()); }

void SharedMesh::LetGo() const {
  if (recipe_) Keep(nullptr);
}

std::size_t SharedMesh::bytesKept() const { return kept_ ? BytesOf(*kept_) : 0; }

void SharedMesh::Keep(std::shared_ptr<const Mesh> mesh) const {
  // Taken off before the swap and added after it, as bytesKept() measures whatever is held at that
  // moment.
  keptByAll_ -= bytesKept();
  kept_ = std::move(mesh);
  keptByAll_ += bytesKept();
}

MeshPtr Share(Mesh mesh, MeshRecipe recipe) {
  return std::make_shared<const SharedMesh>(std::move(mesh), std::move(recipe));
}

MeshPtr Share(MeshRecipe recipe) {
  Mesh mesh = recipe();
  return Share(std::move(mesh), std::move(recipe));
}

MeshPtr ShareChanged(const MeshPtr& source, std::function<void(Mesh&)> change) {
  Mesh mesh = *source->Whole();
  // Runs here and once more at each rebuild, so it must make the same change every time.
  change(mesh);
  // A source that keeps its copy for good is kept by this recipe too, and no more.
  MeshRecipe origin = source->recipe_;
  if (!origin) origin = [whole = source->Whole()] { return *whole; };
  MeshRecipe recipe = [origin = std::move(origin), change = std::move(change)] {
    Mesh changed = origin();
    change(changed);
    return changed;
  };
  return Share(std::move(mesh), std::move(recipe));
}

}  // namespace rimguard
