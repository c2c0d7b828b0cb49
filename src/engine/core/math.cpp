/*
 * Converts between angles, directions, rotations and matrices, in radians inside and degrees at
 * the interface. EulerAngles() relies on the order of turns in Euler().
 */
#include "engine/core/math.h"

#include <cmath>

namespace rimguard {
namespace {

float WrappedDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // A tiny negative angle plus 360 can round to exactly 360, which fmod turns into 0.
  return degrees < 0 ? std::fmod(degrees + 360, 360.0F) : degrees;
}

}  // namespace

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // m[2] is the turned forward axis, whose y is minus the sine of the pitch. Rounding can push it
  // just past 1, where asin would give NaN.
  const float pitch = std::asin(glm::clamp(-m[2].y, -1.0F, 1.0F));
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  const bool locked = std::abs(m[2].y) > 0.99999F;
  // When locked, the forward axis has almost no x or z to take an angle from, so yaw is read from
  // the right axis.
  const float yaw = locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
  const float roll = locked ? 0 : std::atan2(m[0].y, m[1].y);
  return {WrappedDegrees(pitch), WrappedDegrees(yaw), WrappedDegrees(roll)};
}

Quat Facing(Vec3 direction) {
  // Positive pitch looks down, hence the minus: (0, -1, 0) gives 90 degrees.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return Euler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

Vec3 Direction(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5F ? v / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  if (glm::distance(from, to) <= maxDistance) return to;
  return from + Direction(to - from) * maxDistance;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Color Mix(Color from, Color to, float t) {
  return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
          glm::mix(from.a, to.a, t)};
}

}  // namespace rimguard
