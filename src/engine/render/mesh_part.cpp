/*
 * Changes a run of vertices and indices inside a mesh that may still be growing. A part holds
 * offsets, not pointers, so it stays usable when the vectors move, and shapes added later do not
 * join it. Most operations pass each vertex through Edit and return the same part; Copy and
 * Faceted return a new one, because they add vertices or replace them.
 */
#include "engine/render/mesh_part.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace rimguard {
namespace {

// Its length is twice the triangle's area.
Vec3 FaceNormal(const Mesh& mesh, const std::uint32_t* corners) {
  const Vec3 a = mesh.vertices[corners[0]].position;
  return glm::cross(mesh.vertices[corners[1]].position - a, mesh.vertices[corners[2]].position - a);
}

Vec3 UnitOrUp(Vec3 v) {
  const float length = glm::length(v);
  // Keeps a normal usable where there is no direction to take, as for a vertex in no triangle.
  return length > 0 ? v / length : kUp;
}

}  // namespace

MeshPart::MeshPart(Mesh& mesh, Mark first)
    : mesh_(&mesh), first_(first), end_{mesh.vertices.size(), mesh.indices.size()} {}

std::span<Vertex> MeshPart::vertices() const {
  return {mesh_->vertices.data() + first_.vertex, end_.vertex - first_.vertex};
}

std::span<std::uint32_t> MeshPart::indices() const {
  return {mesh_->indices.data() + first_.index, end_.index - first_.index};
}

MeshPart MeshPart::Move(Vec3 offset) const {
  return Edit([&](Vertex& vertex) { vertex.position += offset; });
}

MeshPart MeshPart::Rotate(Quat rotation) const {
  // A rotation keeps lengths and angles, so the same matrix serves the normals and they need no
  // rescaling.
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return Edit([&](Vertex& vertex) {
    vertex.position = turn * vertex.position;
    vertex.normal = turn * vertex.normal;
  });
}

MeshPart MeshPart::Scale(Vec3 factors) const {
  return Transform(Compose(Vec3(0), kNoRotation, factors));
}

MeshPart MeshPart::Transform(const Mat4& matrix) const {
  const glm::mat3 axes(matrix);
  const bool mirrors = glm::determinant(axes) < 0;
  // The cofactors turn normals even when an axis is flattened to nothing.
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  if (mirrors) {
    const std::span<std::uint32_t> corners = indices();
    // A mirror turns the front of a triangle to the back; exchanging two corners turns it round
    // again.
    for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i], corners[i + 1]);
  }
  return Edit([&](Vertex& vertex) {
    vertex.position = axes * vertex.position + Vec3(matrix[3]);
    // Under a mirror the cofactors also reverse the normals, hence the minus. With factors (-1, 1,
    // 1) a normal of +x ends as -x and one of +y stays.
    vertex.normal = UnitOrUp(cofactors * (mirrors ? -vertex.normal : vertex.normal));
  });
}

MeshPart MeshPart::Paint(Color color) const {
  return Edit([&](Vertex& vertex) { vertex.color = color; });
}

MeshPart MeshPart::Gradient(Color bottom, Color top) const {
  float low = std::numeric_limits<float>::max();
  float high = -low;
  for (const Vertex& vertex : vertices()) {
    low = std::min(low, vertex.position.y);
    high = std::max(high, vertex.position.y);
  }
  // A flat part has no height to divide by; all of it then takes the bottom colour.
  const float height = std::max(high - low, 1e-6F);
  return Edit([&](Vertex& v) { v.color = Mix(bottom, top, (v.position.y - low) / height); });
}

MeshPart MeshPart::Glow(float glow) const {
  return Edit([&](Vertex& vertex) { vertex.glow = glow; });
}

MeshPart MeshPart::Skin(int bone) const {
  return Edit([&](Vertex& vertex) {
    // The index is stored in a byte, so `bone` must lie between 0 and 255.
    vertex.bones = glm::u8vec2(bone, 0);
    vertex.weights = {1, 0};
  });
}

MeshPart MeshPart::Smooth() const {
  // The sums below start from zero. Face normals are added at their full length, so large
  // triangles count for more. Only triangles that share a vertex by its index are blended, not
  // those whose vertices merely lie at the same place.
  Edit([](Vertex& vertex) { vertex.normal = Vec3(0); });
  const std::span<std::uint32_t> corners = indices();
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 normal = FaceNormal(*mesh_, &corners[i]);
    for (const std::uint32_t corner : corners.subspan(i, 3))
      mesh_->vertices[corner].normal += normal;
  }
  return Edit([](Vertex& vertex) { vertex.normal = UnitOrUp(vertex.normal); });
}

MeshPart MeshPart::Faceted() const {
  const std::span<std::uint32_t> corners = indices();
  std::vector<Vertex> split;
  split.reserve(corners.size());
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    // Read before the loop below overwrites the three indices.
    const Vec3 normal = UnitOrUp(FaceNormal(*mesh_, &corners[i]));
    for (std::uint32_t& corner : corners.subspan(i, 3)) {
      split.push_back(mesh_->vertices[corner]);
      split.back().normal = normal;
      corner = static_cast<std::uint32_t>(first_.vertex + split.size() - 1);
    }
  }
  // Cuts off everything from the part's start, which would take a newer part with it. It must wait
  // until `split` holds all the copies.
  mesh_->vertices.resize(first_.vertex);
  mesh_->vertices.insert(mesh_->vertices.end(), split.begin(), split.end());
  return {*mesh_, first_};
}

MeshPart MeshPart::Copy() const {
  const Mark start{mesh_->vertices.size(), mesh_->indices.size()};
  // For a part that starts at vertex 10 in a mesh of 30 the shift is 20, so index 12 becomes 32.
  const auto shift = static_cast<std::uint32_t>(start.vertex - first_.vertex);
  // Goes by index, as push_back may move the storage and leave iterators or spans dangling.
  for (std::size_t i = first_.vertex; i < end_.vertex; ++i) {
    mesh_->vertices.push_back(mesh_->vertices[i]);
  }
  for (std::size_t i = first_.index; i < end_.index; ++i) {
    mesh_->indices.push_back(mesh_->indices[i] + shift);
  }
  return {*mesh_, start};
}

}  // namespace rimguard
