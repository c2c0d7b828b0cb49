#include <algorithm>

#include "engine/physics/ragdoll.h"
#include "engine/physics/spin.h"
#include "engine/scene/object.h"

namespace rimguard {
namespace {

// What is left of the motors when he is knocked out: too little to stand, enough to unfold.
constexpr float kKnockedOutStrength = 0.05F;
// The pin's natural frequency at full weight, in radians a second.
constexpr float kPinFrequency = 60;
// A pin that moves faster than this has been put somewhere else.
constexpr float kFastestPin = 25;

constexpr float kReachMemorySeconds = 0.1F;
constexpr float kReachBlendSeconds = 0.12F;

// A critically damped spring, solved implicitly, so that it holds at any step.
Vec3 SpringChange(Vec3 error, Vec3 speedError, float frequency, float seconds) {
  const float stiffness = frequency * frequency;
  const float damping = 2 * frequency;
  return (stiffness * error + (damping + stiffness * seconds) * speedError) * seconds /
         (1 + damping * seconds + stiffness * seconds * seconds);
}

}  // namespace

void Ragdoll::Reach(const RigidBody& hand, Vec3 point) {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    if (limbs_[i].body.get() == &hand) reaching_.hand = static_cast<int>(i);
  }
  reaching_.point = point;
  reaching_.secondsLeft = kReachMemorySeconds;
}

void Ragdoll::Drive(float seconds) {
  const bool pinned = mode_ == Mode::kActive && pinWeight > 0;
  if (mode_ == Mode::kActive) {
    for (Limb& limb : limbs_) {
      if (limb.joint) DriveMotor(limb);
      if (pinned) DrivePin(limb, seconds);
    }
    DriveReach(seconds);
  }
  wasPinned_ = pinned;
}

// His mass stays the same as he grows, so the torque that carries it goes with his size.
void Ragdoll::DriveMotor(const Limb& limb) const {
  const float strength = knockedOut ? kKnockedOutStrength : 1;
  limb.joint->target = knockedOut ? limb.joint->rest * limb.def.sprawl : limb.motorTarget;
  limb.joint->motorTorque = limb.def.torque * object().scale().y * strength;
}

void Ragdoll::DrivePin(Limb& limb, float seconds) const {
  RigidBody& body = *limb.body;
  const Vec3 center = limb.def.shape.center * object().scale();
  const auto atCenter = [center](const Pose& pose) {
    return Pose{pose.position + pose.rotation * center, pose.rotation};
  };
  const Pose now = atCenter(body.simulatedPose());
  const Pose pin = atCenter(AnimatedPlace(limb));
  const Pose before = wasPinned_ ? limb.pin : pin;
  limb.pin = pin;

  const float frequency = kPinFrequency * pinWeight * pinWeight;
  const Vec3 velocity = AtMost((pin.position - before.position) / seconds, kFastestPin);
  const Vec3 spin = AtMost(TurnBetween(before.rotation, pin.rotation) / seconds, kFastestPin);
  // The error is taken against where the pin was: its velocity accounts for the rest of the way.
  body.velocity_ +=
      SpringChange(before.position - now.position, velocity - body.velocity_, frequency, seconds);
  body.angularVelocity_ += SpringChange(TurnBetween(now.rotation, before.rotation),
                                        spin - body.angularVelocity_, frequency, seconds);
}

// Straightens the elbow and aims the shoulder, by the motors alone: it never drags the body.
void Ragdoll::DriveReach(float seconds) {
  reaching_.secondsLeft -= seconds;
  const float change = (reaching_.secondsLeft > 0 ? seconds : -seconds) / kReachBlendSeconds;
  reaching_.weight = std::clamp(reaching_.weight + change, 0.0F, 1.0F);
  if (reaching_.hand < 0 || reaching_.weight == 0 || knockedOut) return;

  const Limb& forearm = limbs_[limbs_[reaching_.hand].def.parent];
  const Limb& upperArm = limbs_[forearm.def.parent];
  Joint& elbow = *forearm.joint;
  Joint& shoulder = *upperArm.joint;
  const Quat chest = limbs_[upperArm.def.parent].body->simulatedPose().rotation;
  const Vec3 wanted =
      glm::conjugate(chest) * Direction(reaching_.point - upperArm.body->simulatedPose().position);
  if (wanted == Vec3(0)) return;

  const Quat aim(Direction(shoulder.target * elbow.anchor), wanted);
  shoulder.target = glm::slerp(shoulder.target, aim * shoulder.target, reaching_.weight);
  elbow.target = glm::slerp(elbow.target, elbow.rest, reaching_.weight);
}

}  // namespace rimguard
