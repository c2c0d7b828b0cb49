#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rimguard {

class GameController;

// Plays the dunk level: leaps into each ring as soon as a leap can reach it.
class DunkerBot {
 public:
  // Once a frame. The direction is in the plane of play.
  std::optional<Vec2> Decide(GameController& level);
};

}  // namespace rimguard
