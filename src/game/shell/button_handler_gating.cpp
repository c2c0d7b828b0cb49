/*
 * Decides which start-screen buttons, tags and prompts appear, from the tuning, the saved progress
 * and whether videos are ready. GateStartScreen runs the separate gates and then saves once for
 * all of them. The sale and the trend share one scheme: a campaign's number is compared with the
 * last one applied, and its finish time is kept in the saved state. When videos become ready,
 * ActivateRewardedButtons runs the button gate again.
 */
#include "engine/ui/text.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// A sale or a trend: it runs for some hours, and a higher remote number starts the next one.
struct Campaign {
  std::string_view finishKey;
  std::string_view lastAppliedKey;
  int number = 0;
  int hours = 0;
};

// Negative once the finish has passed, and 0 for a campaign that has no finish saved, so callers
// test for more than 0.
std::int64_t SecondsLeft(const SavedState& saved, const Campaign& campaign) {
  const std::optional<DateTime> finish = saved.GetDateTime(campaign.finishKey);
  return finish ? saved.calendar().Now().SecondsUntil(*finish) : 0;
}

// Returns whether its number is new. One that is still running keeps its finish.
bool Apply(SavedState& saved, const Campaign& campaign) {
  // With 4 applied last, number 5 is taken and a second call with 5 returns false. If 4 still has
  // two hours left, 5 is recorded all the same and those two hours are all that remains.
  if (saved.GetInt(campaign.lastAppliedKey) >= campaign.number) return false;
  if (SecondsLeft(saved, campaign) <= 0) {
    saved.SetDateTime(campaign.finishKey, saved.calendar().Now().PlusHours(campaign.hours));
  }
  saved.SetInt(campaign.lastAppliedKey, campaign.number);
  return true;
}

}  // namespace

// It lasts until one hour after the midnight that begins its end date.
bool ButtonHandler::CheckChristmasModeAvailablity() const {
  if (!tuning().activateChristmasMode) return false;
  const Calendar& calendar = services().calendar;
  const auto end = calendar.ParseLocal(tuning().newYearDunkChallangeRemainingTime);
  // At 00:59:59 the difference is -3599 and the mode is open; at 01:00:00 it is -3600 and closed.
  // A date that does not parse closes it too.
  return end && calendar.Now().SecondsUntil(*end) > -kSecondsPerHour;
}

bool ButtonHandler::HoopPromptPending() const {
  return tuning().openHoopTab && tuning().showHoopAndStickerPrompt &&
         !saved().GetBool(key::kIsNewHoopsAndStickersPromptShow);
}

bool ButtonHandler::IsHoopPromptLevel() const {
  return HoopPromptPending() && saved().GetInt(key::kNewHoopsAndStickersLevel) == saved().level();
}

void ButtonHandler::GateStartScreen() {
  startThreePointContestLevel->SetShown(tuning().openThreePointContestMode &&
                                        level().type().inLevelOrder);
  GateHalloweenAndShopButtons();
  GateDiscount();
  GateTrend();
  saved().Save();
}

void ButtonHandler::GateHalloweenAndShopButtons() {
  const bool halloween = tuning().openHalloweenMode;
  const bool videosReady =
      tuning().showRewardedButtonsBeforeAdsLoaded || game().rewardedVideosLoaded;
  // The prompt takes their place.
  const bool offered = !IsHoopPromptLevel();
  shopButton->SetShown(offered && !halloween);
  halloweenShopButton->SetShown(offered && halloween);
  startHalloweenLevel->SetShown(offered && halloween && tuning().useHalloweenLevel && videosReady &&
                                level().type().inLevelOrder);
}

void ButtonHandler::GateDiscount() {
  std::int64_t seconds = 0;
  if (tuning().openDiscountFeature) {
    const Campaign sale{key::kDiscountFinishTime, key::kLastAppliedDiscount,
                        tuning().discountNumber, tuning().discountDuration};
    Apply(saved(), sale);
    seconds = SecondsLeft(saved(), sale);
  }
  const bool showsPercent = tuning().saleIconMode != 0;
  greenSaleImage->SetShown(showsPercent);
  redSaleImage->SetShown(!showsPercent);
  discountText->text = showsPercent ? fmt::format("-{}%", tuning().discountPercentage) : "SALE";
  Run(CountDownDiscount(seconds));
}

// With no seconds left there is no wait between Show and Hide, so this also serves to close a sale
// that has ended and to clear its flag.
Sequence ButtonHandler::CountDownDiscount(long long seconds) {
  discountPanel->Show();
  saved().SetBool(key::kDiscountRunning, true);
  for (; seconds > 0; --seconds) {
    // 3725 seconds read 01:02:05. The hours do not wrap at a day: 90000 seconds read 25:00:00.
    discountCountdownText->text = fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour,
                                              seconds / 60 % 60, seconds % 60);
    co_await Seconds(1);
  }
  discountPanel->Hide();
  saved().SetBool(key::kDiscountRunning, false);
  // A sale can run out long after GateStartScreen has saved, so the cleared flag needs a save of
  // its own.
  saved().Save();
}

void ButtonHandler::GateTrend() {
  // The tag setting is tested first: while it is off, Apply is not called and a new number stays
  // unused until the tag is switched on.
  const Campaign trend{key::kTrendFinishTime, key::kLastAppliedTrend, tuning().trendNumber,
                       tuning().trendDuration};
  const bool running =
      tuning().showTrendTag && (Apply(saved(), trend) || SecondsLeft(saved(), trend) > 0);
  saved().SetBool(key::kTrendRunning, running);
  trendPanel->SetParent(tuning().openHalloweenMode ? *halloweenShopButton : *shopButton,
                        Object::Keep::kLocalPose);
  trendPanel->SetShown(running);
}

void ButtonHandler::ActivateRewardedButtons() {
  ActivateFeverModeButtons();
  GateHalloweenAndShopButtons();
}

void ButtonHandler::ActivateFeverModeButtons() {
  if (level().bonusMode != BonusMode::kNone || level().player->isFever) return;
  for (const Ref<Object>& button : feverModeButtons) button->Show();
  if (IsHoopPromptLevel()) feverModeButtons.front()->Hide();
}

void ButtonHandler::DeactivateFeverModeButtons() {
  for (const Ref<Object>& button : feverModeButtons) button->Hide();
}

}  // namespace rimguard
