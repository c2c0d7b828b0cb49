#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "playtest/bot/leap_planner.h"

namespace rimguard {

class BallController;
class GameController;

// Watches the court as a player would, and says when and where to leap.
class DefenderBot {
 public:
  // Once a frame. The direction is in the plane of play.
  std::optional<Vec2> Decide(GameController& level);

 private:
  std::optional<Flight> WatchBall(World& world);
  // The boss with health is beaten by leaping into him, not at his ball.
  std::optional<Flight> WatchBoss(World& world);

  Ref<BallController> watched_;
  Ref<Object> boss_;
  FlightTracker bossTracker_;
  FlightTracker tracker_;
};

}  // namespace rimguard
