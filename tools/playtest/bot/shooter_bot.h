#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rimguard {

class GameController;

// Shoots where the player attacks: each ball just as the defender lands, so that it has sailed
// over him before he is high again.
class ShooterBot {
 public:
  // Once a frame. The direction is in the plane of play.
  std::optional<Vec2> Decide(GameController& level);

 private:
  bool defenderWasUp_ = true;
};

}  // namespace rimguard
