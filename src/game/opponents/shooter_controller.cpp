/*
 * Plays one turn as a timed sequence: the shot, the walk to the side lane, and a pose that depends
 * on how the shot went. The waits match the lengths of the animations and tweens, so a change to
 * one constant shifts the steps after it.
 */
#include "game/opponents/shooter_controller.h"

#include "game/level/game_controller.h"
#include "game/opponents/enemies_controller.h"

namespace rimguard {
namespace {

constexpr float kShotSeconds = 2;
constexpr float kSideLaneZ = -10;
constexpr float kWalkSeconds = 2.5F;
constexpr float kTurnSeconds = 0.25F;

}  // namespace

Sequence ShooterController::TakeTurn() {
  animator().SetBool("Shoot", true);
  // The commit waits for the ball's callback, so a touch before that is still a foul.
  ball->Shooting([this] { Commit(); });
  co_await Seconds(kShotSeconds);

  animator().SetBool("Shoot", false);
  const Vec3 spot = TakeSideLaneSpot();
  RotateTo(object(), Facing(spot - object().position()), kTurnSeconds);
  animation = MoveTo(object(), spot, kWalkSeconds).Linear();
  co_await Seconds(kWalkSeconds);

  RotateLocalTo(object(), kNoRotation, kTurnSeconds);
  // Read at the end, 2 + 2.5 = 4.5 seconds after the shot began, so a block during the walk still
  // counts.
  animator().SetBool(ball->isBlocked ? "Lose" : "Win", true);
}

Vec3 ShooterController::TakeSideLaneSpot() {
  const Vec3 here = object().position();
  // Without a queue he keeps his own x and changes lanes only in z.
  return {level().queue ? level().queue->TakeShooterLocation() : here.x, here.y, kSideLaneZ};
}

}  // namespace rimguard
