/*
 * Sends the player at the first ring in the world once the best leap passes within 0.4 of it. The
 * ring is a Flight without speed, so only the arc of his chest matters.
 */
#include "playtest/bot/dunker_bot.h"

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/dunker_target_controller.h"
#include "playtest/bot/leap_planner.h"

namespace rimguard {
namespace {

constexpr float kLargestMiss = 0.4F;
constexpr float kNoLastX = 100;

}  // namespace

std::optional<Vec2> DunkerBot::Decide(GameController& level) {
  const DunkerTargetController* ring = level.world().First<DunkerTargetController>();
  const PlayerController& player = *level.player;
  if (ring == nullptr || ring->isPlayerHit || player.isJump || player.isHit || player.isDunking ||
      !level.canDraw) {
    return std::nullopt;
  }
  const Flight chest{Vec2(player.rig->chest->object().position()),
                     Vec2(player.rig->hips->velocity())};
  const Flight still{Vec2(ring->object().position())};
  // His own x serves as home, so of the leaps that reach the ring, the steepest landing closest to
  // him wins.
  const Leap leap = PlanInterception(chest, still, kNoLastX, player.hipsPosition().x);
  if (leap.miss > kLargestMiss) return std::nullopt;
  return leap.direction;
}

}  // namespace rimguard
