/*
 * Turns the taps of the shared dunk performance into gems. Each good tap adds to `earnedGems`, and
 * the tuned mode decides whether they are thrown and counted tap by tap or as one sum when the
 * ball goes in. Success and failure send different events, then share one closing routine.
 */
#include "game/modes/dunk_controller.h"

#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/gem_burst.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// "dunk_gem_mode": when the gems are paid.
constexpr int kPaysAtEachTap = 1;
constexpr int kPaysAtTheDunk = 2;

}  // namespace

const DunkMove& DunkController::ChosenMove() const {
  return kDunkMoves[DunkLevelMoveNumber(DunkSelection)];
}

void DunkController::OnGoodTap(int grade) {
  // The grade is the index, and a red tap never gets here. Grades 0, 1 and 2 in one run add up to
  // 90.
  const int gems = kGemsByGrade[grade];
  if (tuning().dunkGemMode == kPaysAtEachTap) InstantiateGems(gems);
  earnedGems += gems;
}

void DunkController::OnSlam() {
  // When the taps pay, each has been counted already, and paying the sum here would count it
  // twice.
  if (tuning().dunkGemMode == kPaysAtTheDunk) InstantiateGems(earnedGems);
}

void DunkController::InstantiateGems(int count) {
  game().dunkLevel.extraCollectableCount += count;
  const Vec3 from = ball->object().position();
  ShowAddition(*this, additionText, from, count);
  ThrowGems(world(), gemTemplate, from, count);
}

Sequence DunkController::Completed() {
  player->rig->animator->SetTrigger(WinTrigger());
  analytics().Event("dunk_level_completed", saved().level());
  co_await ShowLevelEnd(1);
}

// A fall ends on the same panel as a dunk, and pays what the good taps earned.
Sequence DunkController::GameOver() {
  co_await Seconds(0.25F);
  level().MarkGameOver();
  analytics().Event("dunk_level_failed", saved().level());
  co_await ShowLevelEnd(1);
}

Sequence DunkController::ShowLevelEnd(float seconds) {
  co_await Seconds(seconds);
  SwitchPanel(*level().gamePlayPanel, *level().levelCompletedPanel);
}

}  // namespace rimguard
