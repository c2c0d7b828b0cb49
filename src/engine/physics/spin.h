#pragma once

#include "engine/core/math.h"

namespace rimguard {

// A rotation as its axis times its angle in radians, the short way round.
Vec3 RotationVector(Quat rotation);

// The rotation vector, in the world, that turns `from` into `to`.
inline Vec3 TurnBetween(Quat from, Quat to) { return RotationVector(to * glm::conjugate(from)); }

// `v`, shortened if it is longer than `length`.
inline Vec3 AtMost(Vec3 v, float length) { return MoveTowards(Vec3(0), v, length); }

}  // namespace rimguard
