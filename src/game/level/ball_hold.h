#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rimguard {

// Who has a ball in his hand, as far as the way it is turned there goes.
enum class BallHolder { kShooter, kBossLeftHand, kBossOtherHand, kAnyOther };

// The local rotation, in Euler degrees, that a held ball of that skin is turned to so that its
// face shows, or none for a skin that keeps whatever rotation it has.
std::optional<Vec3> HoldRotation(int skin, BallHolder holder);

}  // namespace rimguard
