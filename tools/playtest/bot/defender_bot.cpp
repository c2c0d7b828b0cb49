/*
 * Chooses the defender's leap from the flight of a ball or, while no ball can be blocked, of a
 * boss with health. WatchBall() and WatchBoss() keep their target and its tracker from frame to
 * frame, and Decide() hands the Flight to PlanInterception() and takes or refuses the leap. With
 * nothing to watch, he hops back home.
 */
#include "playtest/bot/defender_bot.h"

#include <cmath>

#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/boss_controller_v1.h"

namespace rimguard {
namespace {

// Clear of the runners, and of the rim.
constexpr float kHomeX = 11.3F;
// Home reaches from 9.9 to 12.7 along x.
constexpr float kHomeRange = 1.4F;
// Beyond this the ball is as good as in.
constexpr float kLastX = 12.6F;
constexpr float kLargestMiss = 0.45F;
constexpr float kLastChanceSeconds = 0.8F;

}  // namespace

std::optional<Vec2> DefenderBot::Decide(GameController& level) {
  // Watching comes before the checks on the player, so that the tracker misses no frame while he
  // cannot leap.
  std::optional<Flight> ball = WatchBall(level.world());
  if (!watched_) ball = WatchBoss(level.world());
  const PlayerController& player = *level.player;
  if (player.isJump || player.isHit || !level.canDraw) return std::nullopt;

  const float fromHome = kHomeX - player.hipsPosition().x;
  if (!ball) {
    // A target without a Flight yet has been seen too few times. He waits for it instead of
    // hopping off.
    if (watched_ || boss_ || std::abs(fromHome) < kHomeRange) return std::nullopt;
    return PlanHop(fromHome);
  }
  const Flight head{Vec2(player.rig->head->position()), Vec2(player.rig->hips->velocity())};
  const Leap leap = PlanInterception(head, *ball, kLastX, kHomeX);
  // The slow boss must be hit again and again, wherever that lands.
  if (boss_) return leap.miss < kLargestMiss ? std::optional<Vec2>(leap.direction) : std::nullopt;
  const bool landsWell = std::abs(leap.landingX - kHomeX) < kHomeRange;
  const bool lastChance = ball->At(kLastChanceSeconds).x > kLastX;
  if (leap.miss > kLargestMiss || !(landsWell || lastChance)) return std::nullopt;
  return leap.direction;
}

// A ball in a dunker's hand swings about, so it is his flight that tells where it will be.
std::optional<Flight> DefenderBot::WatchBall(World& world) {
  // The tracker goes with its ball, or the next ball's speed would be worked out from the old
  // one's positions.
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
  // The speed is the carrier's, but the flight starts from the ball itself.
  if (flight) flight->position = Vec2(ball.position());
  return flight;
}

std::optional<Flight> DefenderBot::WatchBoss(World& world) {
  if (!boss_) {
    world.ForEach<BossControllerv1>([this](BossControllerv1& boss) {
      if (!boss.canFaul && boss.health > 0) boss_ = boss.object();
    });
    if (!boss_) return std::nullopt;
    bossTracker_ = {};
  }
  const auto* boss = boss_->Get<BossControllerv1>();
  if (boss == nullptr || boss->health <= 0 || world.clock().delta() <= 0) {
    boss_ = nullptr;
    return std::nullopt;
  }
  return bossTracker_.See(Vec2(boss->rig->chest->object().position()), world.clock().delta());
}

}  // namespace rimguard
