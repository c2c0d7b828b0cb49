#include "game/opponents/boss_controller_v2.h"

#include <algorithm>

#include "game/level/game_controller.h"
#include "game/opponents/ball_rack.h"

namespace rimguard {
namespace {

constexpr int kMostBalls = 4;
// The rack's balls stand one behind the other, each a little higher.
constexpr Vec3 kRackStep{0, 0.12F, 1};
constexpr Vec3 kInRightPalm{-0.058F, 0.07F, 0.202F};
constexpr float kTurnSeconds = 0.8F;
constexpr float kShotSeconds = 1.8F;
constexpr float kRecoverSeconds = 1.1F;
constexpr float kSettleSeconds = 1;
// He hangs in the air a little longer than the others.
constexpr float kFlightSeconds = 2;
constexpr float kDefeatSeconds = 2;
constexpr int kHeartsToStop = 3;

}  // namespace

void BossControllerv2::OnStart() {
  Opponent::OnStart();
  balls = world().First<BallRack>();
  totalBalls = std::clamp(tuning().ballCountInBossLevel, 1, kMostBalls);
  remainingBalls = totalBalls - 1;
  if (balls) balls->Fill(totalBalls, kRackStep);
}

Sequence BossControllerv2::TakeTurn() {
  level().SetShotNumber(tuning().ballCountInBossLevel - remainingBalls - 1);
  for (int shot = 0, shots = remainingBalls; shot < shots; ++shot) co_await ShootOne();
  co_await TakeDunkBall();
  co_await BossDunking();
}

Sequence BossControllerv2::ShootOne() {
  level().NextShot();
  animator().SetBool("RightTurn", true);
  co_await Seconds(kTurnSeconds);

  TakeBall(*rig->leftHand, BallController::kInLeftPalm);
  animator().SetBool("LeftTurn", true);
  animator().SetBool("RightTurn", false);
  co_await Seconds(kTurnSeconds);

  animator().SetBool("Shoot", true);
  ball->Shooting([this] { --remainingBalls; });
  co_await Seconds(kShotSeconds);

  animator().SetBool("Shoot", false);
  animator().SetBool("LeftTurn", false);
  co_await Seconds(kRecoverSeconds);
}

Sequence BossControllerv2::TakeDunkBall() {
  animator().SetBool("RightTurn", true);
  co_await Seconds(kTurnSeconds);

  TakeBall(*rig->rightHand, kInRightPalm);
  animator().SetBool("LeftTurn", true);
  animator().SetBool("RightTurn", false);
  co_await Seconds(kSettleSeconds);
  animator().SetBool("LeftTurn", false);
}

// Until he leaves the ground, touching him is a foul that stops the run.
Sequence BossControllerv2::BossDunking() {
  co_await RunAndDunk({.flightSeconds = kFlightSeconds});
  animator().SetTrigger("Reset");
  level().GameOver(fail_reason::kBossDunked);
}

void BossControllerv2::TakeBall(Object& hand, Vec3 inHand) {
  if (balls) balls->TakeFront();
  BallController& taken = ballTemplate.Spawn(world());
  taken.ballHander = object();
  taken.HoldIn(hand, inHand);
  ball = taken;
}

// The balls he has not shot go back on the stand, the dunk ball with them.
void BossControllerv2::OnFouled(PlayerController& player) {
  Opponent::OnFouled(player);
  if (balls) balls->Refill(remainingBalls + 1);
}

void BossControllerv2::ResetPosition() {
  Opponent::ResetPosition();
  ball = nullptr;
}

void BossControllerv2::DunkerBlocked() {
  DunkingOpponent::DunkerBlocked();
  if (!balls || balls->empty()) Run(DelayedLevelFinish());
}

Sequence BossControllerv2::DelayedLevelFinish() {
  co_await Seconds(kDefeatSeconds);
  saved().SetInt(key::kCurrentBossIndex, saved().GetInt(key::kCurrentBossIndex) + 1);
  saved().Save();
  level().LevelCompleted();
}

// With the heart counter on, the third conceded basket ends the level, and he stops.
void BossControllerv2::OnUpdate() {
  if (heartFinished_ || !tuning().activateHeartCounter || level().heartCount < kHeartsToStop) {
    return;
  }
  heartFinished_ = true;
  ResetMovement();
}

}  // namespace rimguard
