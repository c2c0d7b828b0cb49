#include "engine/render/mesh.h"

#include <utility>

namespace rimguard {

MeshPtr Share(Mesh mesh) {
  const Vec3 first = mesh.vertices.empty() ? Vec3(0) : mesh.vertices.front().position;
  mesh.bounds = {first, first};
  for (const Vertex& vertex : mesh.vertices) {
    mesh.bounds.min = glm::min(mesh.bounds.min, vertex.position);
    mesh.bounds.max = glm::max(mesh.bounds.max, vertex.position);
  }
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace rimguard
