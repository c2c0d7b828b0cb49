#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace rimguard {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Color color = kWhite;
  Vec2 uv{0};
  // 0 is lit by the scene; 1 shines in its own colour, like a lamp or a window.
  float glow = 0;
  // For a SkinnedMeshRenderer: two indices into its bones, and weights that add up to 1.
  glm::u8vec2 bones{0};
  Vec2 weights{1, 0};
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 center() const { return (min + max) / 2.0F; }
  Vec3 size() const { return max - min; }
};

// Triangles (a, b, c) whose front is the side that cross(b - a, c - a) points to.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// A finished mesh never changes. The renderer uploads it when it first draws it.
using MeshPtr = std::shared_ptr<const Mesh>;

// Measures the bounds and freezes the mesh.
MeshPtr Share(Mesh mesh);

}  // namespace rimguard
