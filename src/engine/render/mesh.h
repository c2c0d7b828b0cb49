#pragma once

#include <cstdint>
#include <functional>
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

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Builds a mesh, the same one each time it runs.
using MeshRecipe = std::function<Mesh()>;

// A finished mesh, which never changes. Its measures stay, and so do its vertices and indices
// until the graphics card holds its own copy of them; a mesh with a recipe then lets them go and
// builds them again if they are wanted once more, as a lost context wants them.
class SharedMesh {
 public:
  SharedMesh(Mesh mesh, MeshRecipe recipe);
  SharedMesh(const SharedMesh&) = delete;
  ~SharedMesh();

  const Bounds& bounds() const { return bounds_; }
  // The furthest that a vertex lies from the centre of the bounds.
  float radius() const { return radius_; }
  std::size_t vertexCount() const { return vertexCount_; }
  std::size_t indexCount() const { return indexCount_; }
  int triangleCount() const { return static_cast<int>(indexCount_ / 3); }

  // Its own vertices and indices while it keeps them, or else the same built again.
  std::shared_ptr<const Mesh> Whole() const;
  // Lets its vertices and indices go, unless nothing could build them again.
  void LetGo() const;
  std::size_t bytesKept() const;
  // By every shared mesh there is.
  static std::size_t bytesKeptByAll() { return keptByAll_; }

 private:
  friend std::shared_ptr<const SharedMesh> ShareChanged(const std::shared_ptr<const SharedMesh>&,
                                                        std::function<void(Mesh&)>);

  void Keep(std::shared_ptr<const Mesh> mesh) const;

  mutable std::shared_ptr<const Mesh> kept_;
  MeshRecipe recipe_;
  Bounds bounds_;
  float radius_ = 0;
  std::size_t vertexCount_ = 0;
  std::size_t indexCount_ = 0;
  static inline std::size_t keptByAll_ = 0;
};

using MeshPtr = std::shared_ptr<const SharedMesh>;

// Measures the mesh and freezes it. Without a recipe, which would build it again whenever it is
// wanted after it has been let go, it keeps its copy for good.
MeshPtr Share(Mesh mesh, MeshRecipe recipe = nullptr);
// The same with the mesh that the recipe builds now.
MeshPtr Share(MeshRecipe recipe);
// A mesh made from `source` by `change`, which is built again from the source's own recipe.
MeshPtr ShareChanged(const MeshPtr& source, std::function<void(Mesh&)> change);

}  // namespace rimguard
