/*
 * Reads the angle from the sine and cosine of its half that a unit quaternion holds.
 */
#include "engine/physics/spin.h"

#include <cmath>

namespace rimguard {

Vec3 RotationVector(Quat rotation) {
  // A quaternion and its negative are the same rotation; w >= 0 picks the angle of at most pi.
  if (rotation.w < 0) rotation = -rotation;
  const Vec3 axis(rotation.x, rotation.y, rotation.z);
  const float sine = glm::length(axis);
  // Near zero the sine of the half angle equals it, so doubling is enough and 0 / 0 is avoided.
  return sine < 1e-4F ? axis * 2.0F : axis * (2 * std::atan2(sine, rotation.w) / sine);
}

}  // namespace rimguard
