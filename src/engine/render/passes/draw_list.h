#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace rimguard {

// The six planes round what a matrix takes into clip space.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);

  // May say yes to a box that just misses a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

// One mesh to draw this frame. It points into the scene, so it does not outlive the frame.
struct DrawItem {
  const MeshPtr* mesh = nullptr;
  // What its shadow is drawn with.
  const MeshPtr* shadowMesh = nullptr;
  // What it is drawn with while small in the picture, if not `mesh`.
  const MeshPtr* distantMesh = nullptr;
  const Material* material = nullptr;
  Mat4 toWorld{1};
  Bounds worldBounds;
  // Its stretch of the list's bone rows; empty unless it is skinned.
  std::size_t firstBoneRow = 0;
  std::size_t boneRowCount = 0;
  float distance = 0;
};

// The meshes on a camera's layers, in drawing order: the solid ones from near to far, so that
// hidden pixels are never shaded, then the see-through ones from far to near.
class DrawList {
 public:
  void Gather(const Camera& camera);

  const std::vector<DrawItem>& items() const { return items_; }
  std::span<const Vec4> BoneRowsOf(const DrawItem& item) const {
    return {boneRows_.data() + item.firstBoneRow, item.boneRowCount};
  }

 private:
  void Add(const MeshRenderer& renderer);
  void Add(const SkinnedMeshRenderer& renderer);

  std::vector<DrawItem> items_;
  std::vector<Vec4> boneRows_;
};

}  // namespace rimguard
