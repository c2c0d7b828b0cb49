/*
 * Builds the solver rows that hold two bodies together for one step. The constructor does all the
 * measuring and adds the motor, limit and anchor rows, and for a hinge those that keep its axes
 * aligned. Bullet then asks for the row count in getInfo1 and the rows in getInfo2. Each row asks
 * for a speed of the held body relative to the holder. A ball and a hinge can each fill all seven
 * places in rows_.
 */
#include "engine/physics/bullet/joint_constraint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/spin.h"
#include "engine/time/clock.h"

namespace rimguard {
namespace {

// A motor closes its gap at this rate a second.
constexpr float kMotorRate = 20;
// A gap in a joint shows more than a wrong angle does, so it is mended this much faster.
constexpr float kAnchorUrgency = 2.5F;

void Write(btScalar* to, Vec3 v) { std::copy_n(&v.x, 3, to); }

}  // namespace

// At the normal step this is 0.2. At half that step it is 1 - √0.8 ≈ 0.106, and two such steps
// leave 0.8 of the error, the same as one normal step.
float ErrorReduction(float stepSeconds) {
  return 1 - std::pow(0.8F, stepSeconds / Clock::kNormalPhysicsStep);
}

// The solver favours the later rows, so the anchor goes last.
JointConstraint::JointConstraint(const Joint& joint, const End& holder, const End& held,
                                 float seconds)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, holder.body, held.body),
      seconds_(seconds),
      mending_(ErrorReduction(seconds) / seconds) {
  const Quat rest = holder.pose.rotation * joint.rest;
  const Vec3 gap = TurnBetween(held.pose.rotation, holder.pose.rotation * joint.target);
  const Vec3 motorSpin = AtMost(gap * kMotorRate, joint.motorSpeed);
  if (joint.hinge) {
    AddHinge(joint, rest, held.pose.rotation, motorSpin);
  } else {
    AddBall(joint, rest, held.pose.rotation, motorSpin);
  }
  AddAnchor(holder, held);
}

void JointConstraint::AddMotor(Vec3 axis, Vec3 spin, float torque) {
  if (torque <= 0) return;
  const float speed = glm::dot(axis, spin);
  // Torque times seconds is the most impulse the motor may spend in the step.
  rows_[rowCount_++] = {Vec3(0), axis, axis, speed, -torque * seconds_, torque * seconds_};
}

void JointConstraint::AddLimit(Vec3 axis, float room) {
  // Room left gives a speed that just reaches the limit in this step; past the limit, the negative
  // room gives a speed back. No impulse above zero is allowed, so the row can only hold back a
  // turn towards the limit.
  const float speed = room > 0 ? room / seconds_ : room * mending_;
  rows_[rowCount_++] = {Vec3(0), axis, axis, speed, -SIMD_INFINITY, 0};
}

void JointConstraint::AddBall(const Joint& joint, Quat rest, Quat held, Vec3 motorSpin) {
  for (const Vec3 axis : {kRight, kUp, kForward}) {
    AddMotor(held * axis, motorSpin, joint.motorTorque);
  }
  const Vec3 turn = TurnBetween(rest, held);
  const float angle = glm::length(turn);
  const float limit = glm::radians(joint.limit);
  if (joint.limit < 180 && angle > limit / 2) AddLimit(turn / angle, limit - angle);
}

void JointConstraint::AddHinge(const Joint& joint, Quat rest, Quat held, Vec3 motorSpin) {
  const Vec3 pivot = rest * kRight;
  AddMotor(pivot, motorSpin, joint.motorTorque);

  const float middle = (joint.hinge->low + joint.hinge->high) / 2;
  // Measured from the middle, one row serves both ends: with -10 to 130 degrees the middle is 60,
  // and at 100 the room is 70 - 40 = 30 degrees.
  const float fromMiddle = glm::dot(pivot, TurnBetween(rest * Euler(middle, 0, 0), held));
  AddLimit(fromMiddle < 0 ? -pivot : pivot,
           glm::radians(joint.hinge->high - middle) - std::abs(fromMiddle));

  const Vec3 misalignment = glm::cross(held * kRight, pivot);
  for (const Vec3 axis : {rest * kUp, rest * kForward}) {
    rows_[rowCount_++] = {Vec3(0), axis, axis, glm::dot(axis, misalignment) * mending_};
  }
}

void JointConstraint::AddAnchor(const End& holder, const End& held) {
  // Bullet keeps velocities at the centre of mass, so each arm starts there.
  const Vec3 holderArm = holder.anchor - FromBullet(holder.body.getCenterOfMassPosition());
  const Vec3 heldArm = held.anchor - FromBullet(held.body.getCenterOfMassPosition());
  for (const Vec3 axis : {kRight, kUp, kForward}) {
    rows_[rowCount_++] = {
        axis, glm::cross(holderArm, axis), glm::cross(heldArm, axis),
        glm::dot(axis, holder.anchor - held.anchor) * (kAnchorUrgency * mending_)};
  }
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = rowCount_;
  info->nub = 0;
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
  for (int i = 0; i < rowCount_; ++i) {
    const Row& row = rows_[i];
    const int at = i * info->rowskip;
    Write(info->m_J1linearAxis + at, -row.linear);
    Write(info->m_J1angularAxis + at, -row.holderAngular);
    Write(info->m_J2linearAxis + at, row.linear);
    Write(info->m_J2angularAxis + at, row.heldAngular);
    info->m_constraintError[at] = row.speed;
    info->m_lowerLimit[at] = row.leastImpulse;
    info->m_upperLimit[at] = row.mostImpulse;
  }
}

}  // namespace rimguard
