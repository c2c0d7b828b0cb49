/*
 * Each frame, before drawing, the director advances each brain, which advances the virtual cameras
 * and places its own object at the live one's pose, blended after a change. A virtual camera
 * follows first and aims second, because aiming starts from the position that following has just
 * set.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace rimguard {
namespace {

// Two waves to an axis, at rates that never line up.
Quat Shake(float time, float gain) {
  const Vec3 slow = glm::sin(time * Vec3(11.3F, 13.7F, 9.1F));
  const Vec3 fast = glm::sin(time * Vec3(23.9F, 19.1F, 27.7F));
  return Euler((0.35F * slow + 0.15F * fast) * gain);
}

}  // namespace

Pose VirtualCamera::Advance(float seconds) {
  if (follow) Follow(seconds);
  shakeTime_ += seconds * frequencyGain;
  return {object().position(), Aim(seconds) * Shake(shakeTime_, amplitudeGain)};
}

Quat VirtualCamera::Aim(float seconds) {
  // Easing by a power makes the result independent of the frame rate: two steps of half
  // `aimSeconds` leave 0.316 each, together the same 0.1 as one whole step.
  const float ease = 1 - std::pow(0.1F, seconds / std::max(aimSeconds, 1e-4F));
  // While hardly turned, it starts again from the object's rotation, so an old aim cannot show.
  if (aimed_ < 1e-3F) aim_ = object().rotation();
  aimed_ += ((aimAt.empty() ? 0 : 1) - aimed_) * ease;
  if (!aimAt.empty()) {
    Vec3 middle{0};
    for (const Vec3& point : aimAt) middle += point / static_cast<float>(aimAt.size());
    const Vec3 to = middle - object().position();
    if (glm::length(to) > 1e-4F) {
      const Vec3 way = glm::normalize(to);
      const Quat facing =
          Euler(glm::degrees(-std::asin(way.y)), glm::degrees(std::atan2(way.x, way.z)), 0);
      aim_ = glm::slerp(aim_, glm::slerp(object().rotation(), facing, aimShare), ease);
    }
  }
  return glm::slerp(object().rotation(), aim_, aimed_);
}

void VirtualCamera::Follow(float seconds) {
  const Vec3 target = follow->position() + shift;
  if (followed_ != follow) anchor_ = target;
  followed_ = follow;
  const Vec3 remaining = glm::pow(Vec3(0.1F), seconds / glm::max(damping, 1e-4F));
  // Only the anchor is eased. The offset and the target's yaw are applied afterwards, so they act
  // at once.
  anchor_ = glm::mix(target, anchor_, remaining);

  const Vec3 facing = follow->forward();
  object().SetPosition(anchor_ + Yaw(glm::degrees(std::atan2(facing.x, facing.z))) * followOffset);
}

// Moves the cameras once everything that they might follow has moved.
class CameraBrain::Director final : public System {
 public:
  explicit Director(World& world) : world_(world) {}

  void BeforeDrawing() override {
    world_.ForEach<CameraBrain>([&](CameraBrain& brain) { brain.Advance(world_.clock().delta()); });
  }

 private:
  World& world_;
};

void CameraBrain::OnCreate() { world().Shared<Director>(); }

void CameraBrain::Advance(float seconds) {
  VirtualCamera* newest = nullptr;
  Pose pose;
  // All of them advance, not just the live one, and the last one visited wins.
  world().ForEach<VirtualCamera>([&](VirtualCamera& camera) {
    newest = &camera;
    pose = camera.Advance(seconds);
  });
  if (newest == nullptr) return;

  // Blending starts from where the object is now, so a change in the middle of a blend does not
  // jump. The first placement has no blend.
  if (placed_ && newest != live_.get()) blend_ = Blend{object().pose(), defaultBlendSeconds};
  live_ = newest;
  placed_ = true;
  if (blend_) {
    blend_->elapsed += seconds;
    if (blend_->elapsed >= blend_->seconds) blend_.reset();
  }
  if (blend_) {
    const float t = glm::smoothstep(0.0F, blend_->seconds, blend_->elapsed);
    pose = {glm::mix(blend_->from.position, pose.position, t),
            glm::slerp(blend_->from.rotation, pose.rotation, t)};
  }
  object().SetPose(pose);
}

}  // namespace rimguard
