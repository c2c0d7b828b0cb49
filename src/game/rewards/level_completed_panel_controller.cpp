/*
 * Presents the earnings of a won level and pays them once, either at the press of a button or, on
 * a level paid by the block, by itself when the exit button is in use. Each showing picks the
 * reward bar, then sets the title, labels, way out and progress display. Since a showing can
 * repeat, the record is settled on creation and both payouts have a guard of their own. The saved
 * level has already moved past the one just won, so the title and the button payout use it minus
 * 1.
 */
#include "game/rewards/level_completed_panel_controller.h"

#include "game/common/number_text.h"
#include "game/level/game_controller.h"
#include "game/rewards/earnings.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr std::string_view kPayoutReason = "Level Completed Gem Earned";
constexpr float kPayoutSeconds = 3;
// Used for the label alone. The amount paid arrives as an argument of ShowEarnings, so changing
// this by itself changes what is promised and not what is paid.
constexpr float kClaimMultiplier = 3;

}  // namespace

// The panel is shown again on the way back from the settings, so what pays or records is done here.
void LevelCompletedPanelController::OnCreate() {
  if (level().type().paysEachBlock) SettleHalloweenLevel();
}

void LevelCompletedPanelController::OnEnable() {
  ChooseBar();
  levelText->text = Title();
  SetLabels();
  OfferWayOut();
  ShowProgress();
  const Ref<Object>& staticRewardBar = bars.staticRewardBar;
  // The bar doubles as the mark that this payout is still due: hiding it below keeps the next
  // showing from paying again. ShowProgress may also hide it, so this test has to come after that
  // call.
  if (paysAtOnce() && staticRewardBar->shownSelf()) {
    // In a frame, once the counter has been shown too.
    After(0, [this, staticRewardBar] {
      gemCounter->PayOut(hub().GetEarning(), *staticRewardBar, saved().level(), kPayoutReason);
    });
    staticRewardBar->Hide();
  }
}

// The same choice as the claim's: the bar that is on screen is the one that pays.
void LevelCompletedPanelController::ChooseBar() {
  // These levels leave the bars just as they stand.
  if (!tuning().useDynamicRewardBar || level().type().paysEachBlock ||
      level().bonusMode == BonusMode::kThreePointContest) {
    return;
  }
  using Choice = RewardBars::Choice;
  const Choice first = tuning().useSecondDynamicRewardBar ? Choice::kV2 : Choice::kV1;
  const Choice byRemainder[] = {first, Choice::kStatic, Choice::kV1};
  // The bars take turns by level: a saved level of 4 gives remainder 0 and the first choice, 5
  // gives the static bar, and 6 gives V1. With the second dynamic bar switched off, V1 therefore
  // comes up two times in three.
  bars.Show(byRemainder[Remainder(saved().level() - 1, 3)]);
  bars.SetEarning([this] { return WholeGems(LevelEarning(game(), level().BlockCount)); });
}

bool LevelCompletedPanelController::paysAtOnce() const {
  return level().type().paysEachBlock && tuning().useExitButtonOnHalloweenLevelEnd;
}

std::string LevelCompletedPanelController::Title() const {
  // A title of the level type's own wins over the bonus mode and the level number.
  if (!level().type().title.empty()) return std::string(level().type().title);
  const BonusMode mode = level().bonusMode;
  // A challenge that follows a level is paid together with it, under the level's name.
  const bool challenge = mode == BonusMode::kDunk || mode == BonusMode::kShot;
  if (mode == BonusMode::kNone || (challenge && tuning().dunkModeOrder == "End")) {
    return LevelText(saved().level() - 1);
  }
  return std::string(TitleOf(mode));
}

void LevelCompletedPanelController::SetLabels() {
  const int blocks = level().BlockCount;
  float earning = LevelEarning(game(), blocks);
  // Payment by the block is tested first, so it wins over the contest. An earning of 20 is
  // labelled 20 for the plain button and 60 for the claim.
  if (level().type().paysEachBlock) {
    earning = static_cast<float>(HalloweenEarning(game(), blocks));
  } else if (tuning().upgradesActive && level().bonusMode == BonusMode::kThreePointContest) {
    earning = static_cast<float>(ThreePointContestEarning(game()));
  }
  earningText->text = "+" + FloatText(earning);
  rewardText->text = "+" + FloatText(kClaimMultiplier * earning);
}

void LevelCompletedPanelController::OfferWayOut() {
  // After a contest the button shows without the usual wait.
  if (level().bonusMode == BonusMode::kThreePointContest) return noThanksButton->Show();
  const Ref<Object> wayOut = paysAtOnce() ? exitButton : noThanksButton;
  After(tuning().noThanksButtonDelay, [wayOut] { wayOut->Show(); });
}

void LevelCompletedPanelController::ShowProgress() {
  const BonusMode mode = level().bonusMode;
  if (mode == BonusMode::kThreePointContest) {
    bars.staticRewardBar->Hide();
    // Rounds count from 1 and the pictures from 0, so round 1 shows the first picture.
    Cycling(contestPictures, saved().GetInt(key::kThreePointContestLevel) - 1)->Show();
  }

  const bool christmas =
      saved().GetBool(key::kChristmasThemeActive) && hub().CheckChristmasModeAvailablity();
  if (tuning().useLevelProgressBar && !christmas && level().type().inLevelOrder &&
      (mode == BonusMode::kNone || mode == BonusMode::kDunkContest)) {
    LevelStoryUI->SetStoryAfterWin();
  } else {
    LevelStoryUI->object().Hide();
  }
}

void LevelCompletedPanelController::SettleHalloweenLevel() {
  const int score = level().BlockCount;
  // Read before the new score is stored, so the text gives the record that stood before this
  // level, even when it has just been beaten. A tie is no new record: 12 against 12 shows the old
  // mark and saves nothing.
  const int record = saved().GetInt(key::kHalloweenLevelBlockRecord);
  replayButton->Show();
  newRecordMark->SetShown(score > record);
  oldRecordMark->SetShown(score <= record);
  oldRecordText->text = fmt::format("Record: {}", record);
  if (score <= record) return;
  saved().SetInt(key::kHalloweenLevelBlockRecord, score);
  saved().Save();
}

void LevelCompletedPanelController::ShowEarnings(int earning, std::string_view startObj) {
  if (paid_) return;
  // Set before the sequence starts, so that a second press during the payout is ignored. The name
  // is compared here and passed on as a bool, so the coroutine keeps no view of the caller's text
  // across its wait.
  paid_ = true;
  Run(ShowEarningsSequence(earning, startObj == "RewardButton"));
}

Sequence LevelCompletedPanelController::ShowEarningsSequence(int earning, bool claimed) {
  saved().Increment(key::kUpgradePanelCounter);
  MakeButtonsDisable();
  // The gems burst from the node that was pressed: the parent of the claim's label, or the
  // no-thanks button.
  gemCounter->PayOut(earning, claimed ? *rewardText->object().parent() : *noThanksButton,
                     saved().level() - 1, kPayoutReason);
  // The hub moves on only after this wait, which leaves the counter time to finish its show.
  co_await Seconds(kPayoutSeconds);

  hub().ContinueAfterPayout(claimed);
}

void LevelCompletedPanelController::MakeButtonsDisable() {
  for (const Ref<Button>& button : buttons) button->interactable = false;
}

}  // namespace rimguard
