/*
 * Fades the occluders between the camera and the player, anew on each physics step. The objects
 * faded in the last step are remembered, made opaque again, and then replaced by those that two
 * opposite raycasts hit now.
 */
#include "game/level/make_transparent.h"

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/common/layers.h"

namespace rimguard {
namespace {

constexpr float kSeeThroughOpacity = 0.3F;

void SetOpacity(const std::vector<Ref<Object>>& objects, float opacity) {
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    if (auto* rigid = object->Get<MeshRenderer>()) rigid->material.opacity = opacity;
    if (auto* skinned = object->Get<SkinnedMeshRenderer>()) skinned->material.opacity = opacity;
  }
}

}  // namespace

void MakeTransparent::OnPhysicsStep() {
  if (!player) return;
  // This has to come before the list is replaced, or an object that no longer stands in the way
  // would stay faded.
  SetOpacity(alreadyTransparent_, 1);
  alreadyTransparent_ = ObjectsBetweenCamera();
  SetOpacity(alreadyTransparent_, kSeeThroughOpacity);
}

// The nearest to the camera, and the nearest to the player.
std::vector<Ref<Object>> MakeTransparent::ObjectsBetweenCamera() const {
  const auto& physics = world().Shared<PhysicsWorld>();
  std::vector<Ref<Object>> found;
  const auto look = [&](const Object& from, const Object& to) {
    const auto hit = physics.Raycast(from.position(), to.position(), LayerBit(layer::kOccluder));
    if (hit) found.emplace_back(hit->collider->object());
  };
  // One object hit from both sides is listed twice, which does no harm, as it just gets the same
  // opacity again.
  look(object(), *player);
  look(*player, object());
  return found;
}

}  // namespace rimguard
