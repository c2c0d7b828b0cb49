#include "game/opponents/enemies_controller.h"

#include <utility>

#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kAdvancePauseSeconds = 1;
constexpr float kLastTurnSeconds = 1.5F;

}  // namespace

void EnemiesController::OnStart() {
  LineUp();
  if (!allEnemies.empty()) Run(WaitForLevelStart());
}

void EnemiesController::LineUp() {
  Vec3 spot = firstSpot;
  for (Object* child : object().children()) {
    auto& enemy = *child->Get<Opponent>();
    enemy.Position = spot;
    child->SetPosition(spot);
    allEnemies.emplace_back(enemy);
    spot.x -= kSpacing;
  }
  shooterLocation_ = firstSpot.x;
}

float EnemiesController::TakeShooterLocation() {
  return std::exchange(shooterLocation_, shooterLocation_ - kSpacing);
}

Sequence EnemiesController::WaitForLevelStart() {
  co_await Until([this] { return level().isGameStarted; });
  if (InScene(Scene::kDunkLevel)) quests().SetPlayedDunkLevel();
  if (InScene(Scene::kAlleyOop)) quests().SetPlayedAlleyOopLevel();
  handlerSequence_ = Run(HandleTurn());
}

Sequence EnemiesController::HandleTurn() {
  co_await Seconds(TakeTurnWait());
  if (!allEnemies.empty()) {
    if (allEnemies.front()->CanPlay()) allEnemies.front()->Play();
  } else if (!level().isBoss) {
    co_await Seconds(kLastTurnSeconds);
    level().LevelCompleted();
  }
}

float EnemiesController::TakeTurnWait() {
  if (std::exchange(firstStart_, false)) return tuning().initialWaitTimeInStart;
  return level().isTutorial ? tuning().tutorialWaitTimeBetweenPlayers
                            : tuning().levelWaitTimeBetweenPlayers;
}

void EnemiesController::RunOtherEnemies() {
  if (allEnemies.empty()) return;
  for (const Ref<Opponent>& enemy : allEnemies) enemy->AdvanceHome(kSpacing);
  allEnemies.erase(allEnemies.begin());
  advanceSequence_ = Run(Advance());
}

Sequence EnemiesController::Advance() {
  co_await Seconds(kAdvancePauseSeconds);
  if (level().hasEnded()) co_return;
  for (const Ref<Opponent>& enemy : allEnemies) enemy->MoveUp(kSpacing);
  handlerSequence_ = Run(HandleTurn());
}

void EnemiesController::FoulHappened() {
  if (std::exchange(faul_, true)) return;
  handlerSequence_.Stop();
  advanceSequence_.Stop();
  firstStart_ = true;
  if (!level().hasEnded()) Run(RecoverFromFoul());
}

Sequence EnemiesController::RecoverFromFoul() {
  ForEachUncommitted(&Opponent::ResetMovement);
  co_await Seconds(tuning().faulWaitTimeForFix);

  ForEachUncommitted(&Opponent::ResetPosition);
  level().player->Reset();
  faul_ = false;
  handlerSequence_.Stop();
  handlerSequence_ = Run(HandleTurn());
}

void EnemiesController::ForEachUncommitted(void (Opponent::*reset)()) {
  for (const Ref<Opponent>& enemy : allEnemies) {
    if (enemy->canFaul) (*enemy.*reset)();
  }
}

void EnemiesController::SecondChance() {
  GamePlayPanelController& panel = hub().playPanel();
  level().FaulCount = 0;
  level().isGameOver = false;
  if (tuning().activateFoul) {
    panel.foulCount = 0;
    panel.SetFoulText();
  }
  if (tuning().activateHeartCounter) {
    level().heartCount = 0;
    panel.ResetHeartImages();
  }
  if (tuning().activateFoul || tuning().activateHeartCounter) Run(RecoverFromFoul());
}

}  // namespace rimguard
