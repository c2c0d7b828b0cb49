/*
 * Turns the renderers a camera can see into a flat list of draw items, each with a box in the
 * world, and sorts it. Gather empties the lists, has them filled, then works out distances, swaps
 * in distant meshes and sorts. Skinned items share one array of bone rows and hold offsets into
 * it, not pointers, since the array may move as it grows.
 */
#include "engine/render/passes/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/scene/world.h"

namespace rimguard {
namespace {

// Absolute matrix entries add up the furthest reach along each world axis, without visiting eight
// corners. A cube of side 2 turned 45 degrees about y gets a half width of 0.71 + 0.71 = 1.41 in x
// and z.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  const Vec3 center = matrix * Vec4(bounds.center(), 1);
  const glm::mat3 spread(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
  const Vec3 half = spread * bounds.size() / 2.0F;
  return {center - half, center + half};
}

// Below this share of the picture's height a figure is drawn from its distant mesh.
constexpr float kDistantBelow = 0.3F;

// A see-through item at 30 gets 9970 and one at 10 gets 9990, so the further goes first. Solids
// stay ahead as long as distances are small beside 1e4.
float DrawingOrder(const DrawItem& item) {
  constexpr float kBeyondEverySolid = 1e4F;
  return item.material->seeThrough() ? kBeyondEverySolid - item.distance : item.distance;
}

}  // namespace

// A point is inside when -w <= x <= w, and likewise for y and z; w + x >= 0 is the dot product of
// the point with rows[3] + rows[0]. The planes are not normalized, so only the sign of a result
// means anything.
Frustum::Frustum(const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](Vec4 plane) {
    // The corner furthest along the plane's normal: if even that is outside, the whole box is.
    const Vec3 innermost = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
    return glm::dot(plane, Vec4(innermost, 1)) >= 0;
  });
}

void DrawList::Gather(const Camera& camera) {
  items_.clear();
  boneRows_.clear();
  const auto addIfSeen = [&](const auto& renderer) {
    const bool hasBody = renderer.mesh && renderer.mesh->indexCount() > 0;
    if (hasBody && renderer.material.opacity > 0 && camera.Sees(renderer.object())) Add(renderer);
  };
  camera.world().ForEach<MeshRenderer>(addIfSeen);
  camera.world().ForEach<SkinnedMeshRenderer>(addIfSeen);

  const Vec3 eye = camera.object().position();
  const float pictureHeight = 2 * camera.halfExtent().y;
  for (DrawItem& item : items_) {
    // Counting its size in puts a floor or a skyline behind whatever stands on it.
    const Bounds& bounds = item.worldBounds;
    const float toCenter = glm::distance(eye, bounds.center());
    item.distance = toCenter + glm::length(bounds.size()) / 2;
    const float share = bounds.size().y / (std::max(toCenter, 1e-3F) * pictureHeight);
    // Only `mesh` is replaced; the shadow keeps the mesh it was given.
    if (item.distantMesh && share < kDistantBelow) item.mesh = item.distantMesh;
  }
  // Stable, so items at equal distances keep the order they were gathered in.
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return DrawingOrder(a) < DrawingOrder(b);
  });
}

void DrawList::Add(const MeshRenderer& renderer) {
  const Mat4 toWorld = renderer.object().matrix();
  items_.push_back({.mesh = &renderer.mesh,
                    .shadowMesh = renderer.shadowMesh ? &renderer.shadowMesh : &renderer.mesh,
                    .material = &renderer.material,
                    .toWorld = toWorld,
                    .worldBounds = Transformed(renderer.mesh->bounds(), toWorld)});
}

void DrawList::Add(const SkinnedMeshRenderer& renderer) {
  // A bone without a bind pose, or a pose without a bone, is left out.
  const std::size_t count = std::min(renderer.bones.size(), renderer.bindPoses.size());
  if (count > SkinnedMeshRenderer::kMaxBones) Fatal("a skinned mesh has too many bones");
  constexpr float kHuge = std::numeric_limits<float>::max();
  // The box starts inside out, so that the first bone sets both its ends.
  DrawItem item{.mesh = &renderer.mesh,
                .shadowMesh = renderer.shadowMesh ? &renderer.shadowMesh : &renderer.mesh,
                .distantMesh = renderer.distantMesh ? &renderer.distantMesh : nullptr,
                .material = &renderer.material,
                .worldBounds = {Vec3(kHuge), Vec3(-kHuge)},
                .firstBoneRow = boneRows_.size(),
                .boneRowCount = 3 * count};
  // No vertex is taken to be further from a bone than a third of the whole mesh.
  const Vec3 size = renderer.mesh->bounds().size();
  const float reach = std::max({size.x, size.y, size.z}) / 3;
  for (std::size_t i = 0; i < count; ++i) {
    const Object& bone = renderer.bones[i] ? *renderer.bones[i] : renderer.object();
    const Mat4 rows = glm::transpose(bone.matrix() * renderer.bindPoses[i]);
    // The fourth row of such a matrix is 0, 0, 0, 1, so three are enough.
    boneRows_.insert(boneRows_.end(), {rows[0], rows[1], rows[2]});
    // The length of the world y row stands for the scale: a mesh 1.8 at its longest, drawn at
    // twice its size, gets a margin of 0.6 × 2 = 1.2 round each bone.
    const float margin = reach * glm::length(Vec3(rows[1]));
    item.worldBounds = {glm::min(item.worldBounds.min, bone.position() - margin),
                        glm::max(item.worldBounds.max, bone.position() + margin)};
  }
  // Without bones the box would still be inside out, and there would be no rows to draw with.
  if (count > 0) items_.push_back(item);
}

}  // namespace rimguard
