#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rimguard {

// The bits of RigidBody::constraints. Positions are the world's axes, rotations the body's own.
namespace freeze {

inline constexpr int kNothing = 0;
inline constexpr int kPositionX = 2;
inline constexpr int kPositionY = 4;
inline constexpr int kPositionZ = 8;
inline constexpr int kRotationX = 16;
inline constexpr int kRotationY = 32;
inline constexpr int kRotationZ = 64;
inline constexpr int kPosition = kPositionX | kPositionY | kPositionZ;
inline constexpr int kRotation = kRotationX | kRotationY | kRotationZ;
inline constexpr int kAll = kPosition | kRotation;

}  // namespace freeze

// Lets the physics move its object, in the shape of the object's Collider. Moving, turning or
// scaling the object, or one above it, carries the body along and keeps its velocity. Every field
// may change at any time. Between steps the object shows an interpolated pose.
class RigidBody final : public Component {
 public:
  float mass = 1;
  // A kinematic body goes where its object is put and pushes dynamic ones. It turns dynamic at
  // rest.
  bool kinematic = false;
  int constraints = freeze::kNothing;
  // The fraction of each velocity lost in a second.
  float drag = 0;
  float angularDrag = 0.05F;
  // Makes it harder to turn than its shape suggests, which steadies a chain of joints.
  float inertiaScale = 1;
  // Sweeps it along each step, so that it cannot pass through thin things. For what is fast and
  // compact.
  bool continuous = false;

  // Zero while it is kinematic.
  Vec3 velocity() const { return kinematic ? Vec3(0) : velocity_; }
  // The velocity with which it went into the last step: in a contact call, that of the impact.
  Vec3 impactVelocity() const { return impactVelocity_; }
  // In radians a second, about the world's axes.
  Vec3 angularVelocity() const { return kinematic ? Vec3(0) : angularVelocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }
  void SetAngularVelocity(Vec3 velocity) { angularVelocity_ = velocity; }
  void AddVelocity(Vec3 change) { velocity_ += change; }

  // Each of these acts for exactly the next physics step.
  void AddForce(Vec3 force) { force_ += force; }
  // About the body's own axes.
  void AddRelativeTorque(Vec3 torque);

  // Where the last step left it, which is up to a step ahead of what its object shows.
  Pose simulatedPose() const;
  // Puts it there at rest, and its object too. Bodies below it are carried.
  void Teleport(const Pose& pose);

 private:
  friend class PhysicsWorld;
  friend class Proxy;
  friend class Ragdoll;

  void OnEnable() override;

  // Takes over whatever was done to the object since the physics last placed it.
  void FollowObject();
  // Places the object between the last two steps.
  void Show(float fraction);
  // Measures how fast a kinematic body's object moved over a frame.
  void TrackObject(float seconds);
  void Settle();

  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};
  Vec3 impactVelocity_{0};
  Vec3 force_{0};
  Vec3 torque_{0};
  Pose previous_;
  Pose current_;
  Pose shown_;
  Pose tracked_;
  Vec3 trackedVelocity_{0};
  Vec3 trackedSpin_{0};
};

// Pushes the RigidBody on its object at every step.
class ConstantForce final : public Component {
 public:
  // In the world.
  Vec3 force{0};
};

}  // namespace rimguard
