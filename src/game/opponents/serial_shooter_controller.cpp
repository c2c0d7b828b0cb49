#include "game/opponents/serial_shooter_controller.h"

#include <array>
#include <string_view>

#include "game/level/game_controller.h"
#include "game/opponents/enemies_controller.h"

namespace rimguard {
namespace {

struct Turn {
  std::string_view toHolder;
  std::string_view back;
};
// By his place among the three; the third faces the holder and only reaches forward into it.
constexpr std::array<Turn, 3> kTurns = {{{"RightTurn", "LeftTurn"}, {"LeftTurn", "RightTurn"}}};
constexpr float kTurnSeconds = 0.6F;
constexpr float kShotSeconds = 1.3F;
constexpr int kShooters = 3;

}  // namespace

void SerialShooterController::OnStart() {
  Opponent::OnStart();
  if (!ballHolder && level().queue) ballHolder = level().queue->ballHolder;
  const Object* line = object().parent();
  if (line == nullptr) return;
  const auto& children = line->children();
  for (int i = 0; i < kShooters && i < static_cast<int>(children.size()); ++i) {
    if (children[i] == &object()) ShotOrder = i;
  }
}

// At the level's end he rejoices at the player's loss, or hangs his head at the win.
void SerialShooterController::OnUpdate() {
  if (isFinished_ || !(level().isLevelCompleted || level().isGameOver)) return;
  isFinished_ = true;
  animator().SetTrigger(level().isLevelCompleted ? "Lose" : "Win");
}

Sequence SerialShooterController::TakeTurn() {
  if (!ball && ballHolder && !ballHolder->children().empty()) co_await TurnToHolder();
  if (ball) co_await Shoot();
}

Sequence SerialShooterController::TurnToHolder() {
  const Turn& turn = kTurns[ShotOrder % kShooters];
  if (turn.toHolder.empty()) {
    animator().SetTrigger("Reach");
  } else {
    animator().SetBool(turn.toHolder, true);
  }
  co_await Seconds(kTurnSeconds);

  TakeBall();
  if (!turn.back.empty()) {
    animator().SetBool(turn.back, true);
    animator().SetBool(turn.toHolder, false);
  }
  co_await Seconds(kTurnSeconds);
}

void SerialShooterController::TakeBall() {
  Object& last = *ballHolder->children().back();
  auto* taken = last.Get<BallController>();
  if (taken == nullptr) return;
  taken->ballHander = object();
  taken->HoldIn(*rig->leftHand, BallController::kInLeftPalm);
  ball = *taken;
}

// He never leaves the line: the shot only counts, and empties his hand.
Sequence SerialShooterController::Shoot() {
  animator().SetBool("Shoot", true);
  ball->Shooting([this] {
    level().NextShot();
    ball = nullptr;
  });
  co_await Seconds(kShotSeconds);
  for (const std::string_view name : {"Shoot", "idleReset", "LeftTurn", "RightTurn"}) {
    animator().SetBool(name, false);
  }
}

void SerialShooterController::ResetMovement() {
  Opponent::ResetMovement();
  isFinished_ = false;
}

}  // namespace rimguard
