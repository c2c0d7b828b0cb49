#pragma once

#include <vector>

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rimguard {

// A pose that a CameraBrain may give the real camera. It is turned by its object's world rotation,
// and moves that object after its target. The one shown most recently is live.
class VirtualCamera final : public Component {
 public:
  Ref<Object> follow;
  // In the frame of the target's yaw; its pitch, roll and scale are ignored.
  Vec3 followOffset{0};
  // In the world's frame, on top of the offset: a framing's own move of the pose. It eases like
  // the target.
  Vec3 shift{0};
  // The seconds it takes to close nine tenths of the way to a target that has moved, by world axis.
  // A new target or a new offset is taken up at once.
  Vec3 damping{0.45F, 0.35F, 0.45F};

  // A shake: a gain of 1 is about half a degree, about twice a second.
  float amplitudeGain = 0;
  float frequencyGain = 1;

  // While it holds any points, it turns from its object's rotation toward the middle of them, as
  // far as `aimShare` of the way, easing over `aimSeconds` to nine tenths of it.
  std::vector<Vec3> aimAt;
  float aimShare = 1;
  float aimSeconds = 0.5F;

  // Skips the damping once, after the target was teleported.
  void Snap() { followed_ = nullptr; }

 private:
  friend class CameraBrain;

  void OnEnable() override { Snap(); }
  // Returns its pose, with the shake.
  Pose Advance(float seconds);
  void Follow(float seconds);

  Quat Aim(float seconds);

  Ref<Object> followed_;
  Vec3 anchor_{0};
  float shakeTime_ = 0;
  // How far it has turned toward its points, from none to all of the way.
  float aimed_ = 0;
  Quat aim_{1, 0, 0, 0};
};

// Moves its own object, which has the Camera, to the live virtual camera.
class CameraBrain final : public Component {
 public:
  // How long a change from one virtual camera to another takes; 0 is a cut.
  float defaultBlendSeconds = 2;

  VirtualCamera* live() const { return live_.get(); }

 private:
  class Director;

  struct Blend {
    Pose from;
    float seconds = 0;
    float elapsed = 0;
  };

  void OnCreate() override;
  void Advance(float seconds);

  Ref<VirtualCamera> live_;
  std::optional<Blend> blend_;
  bool placed_ = false;
};

}  // namespace rimguard
