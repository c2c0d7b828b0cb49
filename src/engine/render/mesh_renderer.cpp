/*
 * Records bind poses such that, until a bone moves, bone times pose equals the object's own matrix
 * and the mesh stands unbent.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace rimguard {

void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> skeleton) {
  bones = std::move(skeleton);
  bindPoses.clear();
  for (const Ref<Object>& bone : bones) {
    bindPoses.push_back(glm::inverse(bone->matrix()) * object().matrix());
  }
}

}  // namespace rimguard
