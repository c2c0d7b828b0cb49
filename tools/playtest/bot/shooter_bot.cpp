/*
 * Offers one fixed shot at 42 degrees: at once if there is no defender, otherwise only in the
 * frame in which his jump is seen to end.
 */
#include "playtest/bot/shooter_bot.h"

#include <cmath>

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/blocker_controller.h"

namespace rimguard {
namespace {

// Squarely in the band that drops in.
constexpr float kShotDegrees = 42;

}  // namespace

std::optional<Vec2> ShooterBot::Decide(GameController& level) {
  const BlockerController* defender = level.world().First<BlockerController>();
  const bool up = defender != nullptr && defender->isJump;
  const bool justLanded = defenderWasUp_ && !up;
  // This is noted even when the player cannot shoot, so a landing he missed is not used later.
  defenderWasUp_ = up;
  const PlayerController& player = *level.player;
  if (!player.ballInHand || player.isShooting || !level.canDraw) return std::nullopt;
  if (defender != nullptr && !justLanded) return std::nullopt;
  const float radians = kShotDegrees * kPi / 180;
  return Vec2(std::cos(radians), std::sin(radians));
}

}  // namespace rimguard
