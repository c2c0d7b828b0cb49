/*
 * Squeezes a mesh's vertices into a smaller layout and hands them to the card with the narrowest
 * index type that fits. The attribute list describes PackedVertex field by field, so a change to
 * the struct needs the same change there.
 */
#include "engine/render/passes/packed_mesh.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/packing.hpp>
#include <limits>
#include <vector>

namespace rimguard {
namespace {

struct PackedVertex {
  Vec3 position{0};
  // Signed, normalized: x in the lowest 10 bits, then y, then z.
  std::uint32_t normal = 0;
  glm::u16vec4 color{0};
  Vec2 uv{0};
  std::uint16_t glow = 0;
  glm::u8vec2 bones{0};
  // 255 is a weight of 1.
  glm::u8vec2 weights{0};
};
// The fields take 38 bytes, and the 4-byte alignment of the floats rounds that up to 40.
static_assert(sizeof(PackedVertex) == 40);

std::uint32_t PackNormal(Vec3 normal) {
  const float length = glm::length(normal);
  // A normal of zero length stays zero, where dividing would give NaNs.
  const Vec3 unit = length > 0 ? normal / length : Vec3(0);
  return glm::packSnorm3x10_1x2(Vec4(unit, 0));
}

// Weights are clamped first, as 1.2 × 255 = 306 would not fit in a byte; 0.2 is stored as 51.
PackedVertex Packed(const Vertex& v) {
  return {.position = v.position,
          .normal = PackNormal(v.normal),
          .color = glm::packHalf(Vec4(v.color.r, v.color.g, v.color.b, v.color.a)),
          .uv = v.uv,
          .glow = glm::packHalf1x16(v.glow),
          .bones = v.bones,
          .weights = glm::round(glm::clamp(v.weights, 0.0F, 1.0F) * 255.0F)};
}

template <class I>
std::vector<I> Narrowed(const std::vector<std::uint32_t>& indices) {
  return {indices.begin(), indices.end()};
}

}  // namespace

std::unique_ptr<gl::Geometry> UploadPacked(const Mesh& mesh) {
  const std::initializer_list<gl::Attribute> layout = {
      {3, offsetof(PackedVertex, position)},
      {4, offsetof(PackedVertex, normal), GL_INT_2_10_10_10_REV, true},
      {4, offsetof(PackedVertex, color), GL_HALF_FLOAT},
      {2, offsetof(PackedVertex, uv)},
      {1, offsetof(PackedVertex, glow), GL_HALF_FLOAT},
      {2, offsetof(PackedVertex, bones), GL_UNSIGNED_BYTE},
      {2, offsetof(PackedVertex, weights), GL_UNSIGNED_BYTE, true}};
  auto geometry = std::make_unique<gl::Geometry>(sizeof(PackedVertex), layout);
  std::vector<PackedVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) vertices.push_back(Packed(vertex));
  // 65,536 vertices still fit, since the highest index is then 65,535; one more needs 32 bits.
  if (mesh.vertices.size() <= std::numeric_limits<GLushort>::max() + std::size_t{1})
    geometry->Upload(vertices, Narrowed<GLushort>(mesh.indices), GL_STATIC_DRAW);
  else
    geometry->Upload(vertices, mesh.indices, GL_STATIC_DRAW);
  return geometry;
}

}  // namespace rimguard
