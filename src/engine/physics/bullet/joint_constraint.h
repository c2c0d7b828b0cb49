#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/physics/joint.h"

namespace rimguard {

// The share of a position error to remove in a step, such that changing the step kicks nothing.
float ErrorReduction(float stepSeconds);

// One Joint for one step, as rows for Bullet's solver. Bullet's ready-made joints measure Euler
// angles, which flip when an arm goes overhead; these rows measure rotation vectors.
class JointConstraint final : public btTypedConstraint {
 public:
  // One side of the joint: its body, the pose of its object, and the anchor in the world.
  struct End {
    btRigidBody& body;
    Pose pose;
    Vec3 anchor{0};
  };

  JointConstraint(const Joint& joint, const End& holder, const End& held, float seconds);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int /*number*/, btScalar /*value*/, int /*axis*/) override {}
  btScalar getParam(int /*number*/, int /*axis*/) const override { return 0; }

 private:
  // Asks for a relative speed along one direction, with an impulse within bounds.
  struct Row {
    Vec3 linear{0};
    Vec3 holderAngular{0};
    Vec3 heldAngular{0};
    float speed = 0;
    float leastImpulse = -SIMD_INFINITY;
    float mostImpulse = SIMD_INFINITY;
  };

  void AddMotor(Vec3 axis, Vec3 spin, float torque);
  // `room` is the angle left until the limit that turning about `axis` would reach.
  void AddLimit(Vec3 axis, float room);
  void AddBall(const Joint& joint, Quat rest, Quat held, Vec3 motorSpin);
  void AddHinge(const Joint& joint, Quat rest, Quat held, Vec3 motorSpin);
  void AddAnchor(const End& holder, const End& held);

  float seconds_;
  // Turns an error into the speed that mends it.
  float mending_;
  std::array<Row, 7> rows_;
  int rowCount_ = 0;
};

}  // namespace rimguard
