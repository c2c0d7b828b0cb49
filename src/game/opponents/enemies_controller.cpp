/*
 * Drives the level's turns from a single list whose front is the next to play. HandleTurn waits
 * and starts the front opponent; RunOtherEnemies removes him and runs Advance, which moves the
 * rest up and starts HandleTurn again, until the list is empty. A level with a ball holder and at
 * least three in line goes on to SerialRotation instead of waiting for commits. A foul stops both
 * stored sequences, and RecoverFromFoul starts the turn afresh.
 */
#include "game/opponents/enemies_controller.h"

#include <algorithm>
#include <utility>

#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/level/tutorial_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kAdvancePauseSeconds = 1;
constexpr float kLastTurnSeconds = 1.5F;
constexpr float kBeforeLessonSeconds = 0.3F;
constexpr float kAfterLessonSeconds = 0.7F;
constexpr std::size_t kSerialShooters = 3;
constexpr float kRotationDelaySeconds = 0.1F;
constexpr float kBetweenShotsSeconds = 0.6F;
constexpr float kLastShotSeconds = 5;

}  // namespace

void EnemiesController::OnStart() {
  LineUp();
  if (!allEnemies.empty()) Run(WaitForLevelStart());
}

void EnemiesController::LineUp() {
  Vec3 spot = firstSpot;
  for (Object* child : object().children()) {
    // Every child needs an Opponent, since the result is used without a check.
    auto& enemy = *child->Get<Opponent>();
    const std::size_t place = allEnemies.size();
    enemy.Position = place < fixedSpots.size() ? fixedSpots[place] : spot;
    child->SetPosition(enemy.Position);
    allEnemies.emplace_back(enemy);
    // Steps on even when a fixed spot was used: after two fixed ones, the third stands 4 behind
    // firstSpot.
    spot.x -= kSpacing;
  }
  TrimBallHolder();
  shooterLocation_ = allEnemies.empty() ? firstSpot.x : allEnemies.front()->Position.x;
}

// With the balls in the shooters' hands, the level has exactly its count.
void EnemiesController::TrimBallHolder() {
  if (!ballHolder) return;
  // A count of 10 keeps 7 in the holder; a count below 3 keeps none, and the clamp stops it from
  // wrapping to a huge unsigned number.
  const auto kept = static_cast<std::size_t>(
      std::max(tuning().serialShotLevelBallCount - static_cast<int>(kSerialShooters), 0));
  const std::vector<Object*> balls = ballHolder->children();
  // With 9 balls and 7 to keep, this destroys 8 and then 7. The test comes before the decrement,
  // so it also ends properly when nothing is kept.
  for (std::size_t i = balls.size(); i-- > kept;) balls[i]->Destroy();
}

float EnemiesController::TakeShooterLocation() {
  // Hands out the current spot and moves on: from 0 it gives 0, then -2, then -4.
  return std::exchange(shooterLocation_, shooterLocation_ - kSpacing);
}

Sequence EnemiesController::WaitForLevelStart() {
  co_await Until([this] { return level().isGameStarted; });
  quests().SetPlayedLevelOfType(level().type().scene);
  handlerSequence_ = Run(HandleTurn());
}

Sequence EnemiesController::HandleTurn() {
  co_await Seconds(TakeTurnWait());
  if (!allEnemies.empty()) {
    if (allEnemies.front()->CanPlay()) allEnemies.front()->Play();
  } else if (!level().isBoss) {
    // A boss level is left out because the bosses report their own defeat to the level.
    co_await Seconds(kLastTurnSeconds);
    level().LevelCompleted();
  }
  if (ballHolder && allEnemies.size() >= kSerialShooters) {
    co_await Seconds(kRotationDelaySeconds);
    co_await SerialRotation();
  }
}

// The three shooters take turns at the holder until it is empty; then each who still holds a
// ball shoots it, and the level ends a little later.
Sequence EnemiesController::SerialRotation() {
  for (std::size_t k = 0; HolderHasBalls(); k = (k + 1) % kSerialShooters) {
    // A Ref and not a reference, since he may be gone by the time the wait below ends.
    const Ref<Opponent> shooter = allEnemies[k];
    nextSerialShooter = k;
    co_await Until(IdleOrGone(shooter));
    if (shooter) shooter->Play();
    // Moved on before the pause, so that it names the coming shooter while the others wait.
    nextSerialShooter = (k + 1) % kSerialShooters;
    co_await Seconds(kBetweenShotsSeconds);
  }
  for (std::size_t k = 0; k < kSerialShooters; ++k) {
    Opponent& shooter = *allEnemies[k];
    // Someone with empty hands or still busy is passed over without a pause.
    if (!shooter.ball || !shooter.IsIdle()) continue;
    nextSerialShooter = k;
    shooter.Play();
    co_await Seconds(kBetweenShotsSeconds);
  }
  nextSerialShooter = kSerialShooters;
  co_await Seconds(kLastShotSeconds);
  level().LevelCompleted();
}

std::function<bool()> EnemiesController::IdleOrGone(Ref<Opponent> shooter) {
  // Captures the Ref by value, as the condition outlives this call and is tested during the wait.
  return [shooter] { return !shooter || shooter->IsIdle(); };
}

bool EnemiesController::HolderHasBalls() const {
  for (const Object* ball : ballHolder->children()) {
    // A ball marked for destruction can still be among the children, and must not keep the
    // rotation going.
    if (!ball->doomed()) return true;
  }
  return false;
}

float EnemiesController::TakeTurnWait() {
  // The exchange uses up the flag, so this wait serves the first turn and, as FoulHappened sets it
  // again, the turn after a foul.
  if (std::exchange(firstStart_, false)) return tuning().initialWaitTimeInStart;
  return level().isTutorial ? tuning().tutorialWaitTimeBetweenPlayers
                            : tuning().levelWaitTimeBetweenPlayers;
}

void EnemiesController::RunOtherEnemies() {
  if (allEnemies.empty()) return;
  // Done at once for the whole line, while MoveUp follows only after the pause in Advance, which a
  // foul can cut short.
  for (const Ref<Opponent>& enemy : allEnemies) enemy->AdvanceHome(kSpacing);
  allEnemies.erase(allEnemies.begin());
  advanceSequence_ = Run(Advance());
}

// In the tutorial time stops while the ball is on its way, and the lesson is shown.
Sequence EnemiesController::Advance() {
  if (level().isTutorial && tutorialGuide) {
    co_await Seconds(kBeforeLessonSeconds);
    tutorialGuide->Freeze();
    co_await Seconds(kAfterLessonSeconds);
  } else {
    co_await Seconds(kAdvancePauseSeconds);
  }
  // The level may have ended during the pause; then nobody moves up and no turn starts.
  if (level().hasEnded()) co_return;
  for (const Ref<Opponent>& enemy : allEnemies) enemy->MoveUp(kSpacing);
  handlerSequence_ = Run(HandleTurn());
}

void EnemiesController::FoulHappened() {
  // Further fouls are ignored until RecoverFromFoul clears the flag. If the level has ended, it
  // stays set until a recovery such as the one from SecondChance.
  if (std::exchange(faul_, true)) return;
  handlerSequence_.Stop();
  advanceSequence_.Stop();
  firstStart_ = true;
  if (!level().hasEnded()) Run(RecoverFromFoul());
}

Sequence EnemiesController::RecoverFromFoul() {
  // Movement stops first and places are restored after the wait, so the foul stays visible in
  // between.
  ForEachUncommitted(&Opponent::ResetMovement);
  co_await Seconds(tuning().faulWaitTimeForFix);

  ForEachUncommitted(&Opponent::ResetPosition);
  level().player->Reset();
  faul_ = false;
  // SecondChance gets here without passing through FoulHappened, so an old turn may still be
  // running beside the new one.
  handlerSequence_.Stop();
  handlerSequence_ = Run(HandleTurn());
}

void EnemiesController::ForEachUncommitted(void (Opponent::*reset)()) {
  for (const Ref<Opponent>& enemy : allEnemies) {
    // Goes through a member pointer, which still picks a derived kind's override, such as the
    // ball-stand boss's ResetPosition.
    if (enemy->canFaul) (*enemy.*reset)();
  }
}

void EnemiesController::SecondChance() {
  GamePlayPanelController& panel = level().playPanel();
  level().GiveSecondChance(tuning().activateHeartCounter);
  if (tuning().activateFoul) {
    panel.foulCount = 0;
    panel.SetFoulText();
  }
  if (tuning().activateHeartCounter) {
    panel.ResetHeartImages();
  }
  if (tuning().activateFoul || tuning().activateHeartCounter) Run(RecoverFromFoul());
}

}  // namespace rimguard
