/*
 * Runs a throwing loop that is driven by the animation clip and not by a timer. OnStart turns the
 * clip's two named events into calls: Play throws the ball in hand through Shoot, and GetNewBall
 * puts another in the right hand or, once repetitionCount is used up, runs LevelFinish. The
 * subclass keeps this loop and changes how it starts, how high the arcs go and how it ends.
 */
#include "game/opponents/halloween_shooter_controller.h"

#include <string_view>

#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kReleaseTurn{-90, -50, 75};
constexpr Vec3 kNewBallSpot{4.961F, 0.422F, -0.25F};
constexpr float kFinishSeconds = 1.5F;
constexpr int kTwinsBalls = 30;
constexpr float kTwinsLowestArc = 2.5F;
constexpr float kTwinsHighestArc = 3.5F;

}  // namespace

void HalloweenShooterController::OnStart() {
  if (ball) ball->ballHander = object();
  // Set before StartPlaying is run, because an override may start the clip at once and its events
  // need a listener.
  rig->animator->onEvent = [this](std::string_view name) {
    if (name == "Play") Play();
    if (name == "GetNewBall") GetNewBall();
  };
  Run(StartPlaying());
}

Sequence HalloweenShooterController::StartPlaying() {
  co_await Until([this] { return level().isGameStarted; });
  rig->animator->SetTrigger("Shoot");
}

void HalloweenShooterController::Play() {
  rig->animator->SetBool("Shoot", true);
  if (ball) Shoot(*ball);
}

void HalloweenShooterController::Shoot(BallController& thrown) {
  thrown.object().Detach();
  thrown.object().SetRotation(Euler(kReleaseTurn));
  thrown.ThrowAtHoop(ArcHeight());
  // With the hand empty, a second Play before GetNewBall throws nothing.
  ball = nullptr;
}

void HalloweenShooterController::GetNewBall() {
  if (repetitionCount <= 0) {
    rig->animator->SetBool("Shoot", false);
    Run(LevelFinish());
    return;
  }
  --repetitionCount;
  BallController& made = ballSample.SpawnAt(world(), kNewBallSpot);
  made.HoldIn(*rig->rightHand);
  ball = made;
}

Sequence HalloweenShooterController::LevelFinish() {
  rig->animator->SetTrigger("Lose");
  co_await Seconds(kFinishSeconds);
  level().LevelCompleted();
}

// His clip runs from the start, with no trigger and no waiting.
Sequence YemekFirlatma::StartPlaying() {
  // From 30, thirty calls of GetNewBall bring a ball and bring the count to 0; the next one ends
  // the level.
  repetitionCount = kTwinsBalls;
  rig->animator->Play("Throw");
  co_return;
}

float YemekFirlatma::ArcHeight() { return random().Range(kTwinsLowestArc, kTwinsHighestArc); }

Sequence YemekFirlatma::LevelFinish() {
  rig->animator->SetTrigger("Lose");
  level().LevelCompleted();
  rig->animator->SetTrigger("Win");
  co_return;
}

}  // namespace rimguard
