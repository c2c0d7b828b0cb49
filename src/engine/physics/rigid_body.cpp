#include "engine/physics/rigid_body.h"

#include "engine/physics/spin.h"
#include "engine/scene/object.h"

namespace rimguard {
namespace {

// A kinematic body that moves faster than this was put there, and throws nothing aside.
constexpr float kTeleportSpeed = 35;

}  // namespace

void RigidBody::AddRelativeTorque(Vec3 torque) { torque_ += object().rotation() * torque; }

Pose RigidBody::simulatedPose() const { return kinematic ? object().pose() : current_; }

void RigidBody::Teleport(const Pose& pose) {
  object().SetPose(pose);
  Settle();
}

void RigidBody::OnEnable() { previous_ = current_ = shown_ = tracked_ = object().pose(); }

void RigidBody::Settle() {
  previous_ = current_ = shown_ = tracked_ = object().pose();
  velocity_ = angularVelocity_ = trackedVelocity_ = trackedSpin_ = Vec3(0);
}

void RigidBody::FollowObject() {
  const Pose now = object().pose();
  if (kinematic) {
    previous_ = current_ = now;
  } else if (now.position != shown_.position || now.rotation != shown_.rotation) {
    const Quat turn = now.rotation * glm::conjugate(shown_.rotation);
    for (Pose* pose : {&previous_, &current_}) {
      pose->position += now.position - shown_.position;
      pose->rotation = glm::normalize(turn * pose->rotation);
    }
  }
  shown_ = now;
}

void RigidBody::Show(float fraction) {
  object().SetPose({glm::mix(previous_.position, current_.position, fraction),
                    glm::slerp(previous_.rotation, current_.rotation, fraction)});
  shown_ = object().pose();
}

// Measured over frames, not steps: tweens and clips move per frame, and a step sees one or two.
void RigidBody::TrackObject(float seconds) {
  const Pose now = object().pose();
  if (kinematic && seconds > 0) {
    trackedVelocity_ = (now.position - tracked_.position) / seconds;
    trackedSpin_ = TurnBetween(tracked_.rotation, now.rotation) / seconds;
  }
  if (!kinematic || glm::length(trackedVelocity_) > kTeleportSpeed) {
    trackedVelocity_ = trackedSpin_ = Vec3(0);
  }
  tracked_ = now;
}

}  // namespace rimguard
