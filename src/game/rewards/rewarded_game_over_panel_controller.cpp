/*
 * Pays the consolation for a lost level and then uncovers the restart. Each showing clears the
 * paid flag, hides both exits, starts the delay for the refusal button and fills in the amounts.
 * The first ShowEarnings call locks the buttons, pays through the gem counter and, a second later,
 * swaps the bars and the refusal for the restart button. Further calls in that showing do nothing.
 */
#include "game/rewards/rewarded_game_over_panel_controller.h"

#include "game/common/number_text.h"
#include "game/level/game_controller.h"
#include "game/rewards/earnings.h"

namespace rimguard {
namespace {

constexpr std::string_view kPayoutReason = "Game Over Gem Earned";
constexpr float kClaimMultiplier = 3;
constexpr float kRestartDelaySeconds = 1;

}  // namespace

void RewardedGameOverPanelController::OnEnable() {
  paid_ = false;
  restartButton->Hide();
  noThanksButton->Hide();
  delayedActivateSequence_ =
      After(tuning().noThanksButtonDelay, [this] { noThanksButton->Show(); });

  // The bar follows the level, whatever the tuning says of bars.
  constexpr RewardBars::Choice kByRemainder[] = {
      RewardBars::Choice::kV2, RewardBars::Choice::kStatic, RewardBars::Choice::kV1};
  // Level 6 leaves remainder 0 and gets kV2, level 7 gets kStatic and level 8 gets kV1.
  bars.Show(kByRemainder[Remainder(saved().level(), 3)]);
  // A bar shows what its claim will pay.
  bars.SetEarning([this] { return WholeGems(GameOverEarning(game(), level().BlockCount)); });

  const float earning = GameOverEarning(game(), level().BlockCount);
  earningText->text = "+" + FloatText(earning);
  rewardText->text = "+" + FloatText(kClaimMultiplier * earning);
  for (const Ref<Button>& button : buttons) button->interactable = true;
}

void RewardedGameOverPanelController::ShowEarnings(int earning, std::string_view startObj) {
  if (paid_) return;
  paid_ = true;
  const Ref<Object> source =
      startObj == "RewardButton" ? *rewardText->object().parent() : noThanksButton;
  ShowEarnings(earning, *source);
}

void RewardedGameOverPanelController::ShowEarnings(int earning, const Object& source) {
  for (const Ref<Button>& button : buttons) button->interactable = false;
  gemCounter->PayOut(earning, source, saved().level(), kPayoutReason);
  Run(RestartAfterPayout());
}

Sequence RewardedGameOverPanelController::RestartAfterPayout() {
  co_await Seconds(kRestartDelaySeconds);
  ActivateRestartButton();
}

void RewardedGameOverPanelController::ActivateRestartButton() {
  bars.HideAll();
  noThanksButton->Hide();
  // A delay longer than the payout would otherwise run out later and bring the refusal button back
  // beside the restart.
  delayedActivateSequence_.Stop();
  restartButton->Show();
}

}  // namespace rimguard
