#include "playtest/bot/defender_bot.h"

#include <cmath>

#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"

namespace rimguard {
namespace {

// Clear of the runners, and of the rim.
constexpr float kHomeX = 11.3F;
constexpr float kHomeRange = 1.4F;
// Beyond this the ball is as good as in.
constexpr float kLastX = 12.6F;
constexpr float kLargestMiss = 0.45F;
constexpr float kLastChanceSeconds = 0.8F;

}  // namespace

std::optional<Vec2> DefenderBot::Decide(GameController& level) {
  const std::optional<Flight> ball = WatchBall(level.world());
  const PlayerController& player = *level.player;
  if (player.isJump || player.isHit || !level.canDraw) return std::nullopt;

  const float fromHome = kHomeX - player.hipsPosition().x;
  if (!ball) {
    if (watched_ || std::abs(fromHome) < kHomeRange) return std::nullopt;
    return PlanHop(fromHome);
  }
  const Flight head{Vec2(player.rig->head->position()), Vec2(player.rig->hips->velocity())};
  const Leap leap = PlanInterception(head, *ball, kLastX, kHomeX);
  const bool landsWell = std::abs(leap.landingX - kHomeX) < kHomeRange;
  const bool lastChance = ball->At(kLastChanceSeconds).x > kLastX;
  if (leap.miss > kLargestMiss || !(landsWell || lastChance)) return std::nullopt;
  return leap.direction;
}

// A ball in a dunker's hand swings about, so it is his flight that tells where it will be.
std::optional<Flight> DefenderBot::WatchBall(World& world) {
  if (!watched_ || !watched_->canBeBlocked()) {
    watched_ = nullptr;
    tracker_ = {};
    world.ForEach<BallController>([this](BallController& ball) {
      if (!watched_ && ball.canBeBlocked()) watched_ = ball;
    });
  }
  if (!watched_ || world.clock().delta() <= 0) return std::nullopt;

  Object& ball = watched_->object();
  const Object& carrier = ball.parent() ? *watched_->ballHander : ball;
  std::optional<Flight> flight = tracker_.See(Vec2(carrier.position()), world.clock().delta());
  if (flight) flight->position = Vec2(ball.position());
  return flight;
}

}  // namespace rimguard
