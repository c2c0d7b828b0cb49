/*
 * Redraws the event's panel from the saved progress each time it is enabled, and carries out its
 * buttons. A video toward the theme and a tap on the unlocked switch share one method, which tells
 * them apart by the saved count; the unlocking video and the switch both go through `SwitchTheme`,
 * which animates the knob, saves the choice and tells the start panel.
 */
#include "game/modes/christmas_panel_controller.h"

#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

constexpr float kKnobOn = 25;
constexpr float kKnobOff = -25;
constexpr float kKnobY = 1;
constexpr float kToggleSeconds = 0.25F;
constexpr Color kLockedGrey{0.7058824F, 0.7058824F, 0.7058824F, 1};

}  // namespace

void ChristmasPanelController::OnEnable() {
  // A slide still marked as running from an earlier opening would make the switch ignore taps. For
  // an unlocked theme the next call sets the knob outright from the saved choice.
  toggleMoving = false;
  SetChristmasThemeButton();
  SetDunkContestButton();
  CheckRemainingTime();
}

int ChristmasPanelController::neededVideos() const {
  return tuning().neededVideosForChristmasTheme;
}

void ChristmasPanelController::SetChristmasThemeButton() {
  const int watched = saved().GetInt(key::kTotalVideosWatchedChristmasTheme);
  const bool locked = watched < neededVideos();
  videoCounter->SetShown(locked);
  lockedLook->SetShown(locked);
  themeToggle.toggle->SetShown(!locked);
  videoText->text = fmt::format("{}/{}", watched, neededVideos());
  if (!locked) SetToggle(saved().GetBool(key::kChristmasThemeActive));
}

void ChristmasPanelController::SetToggle(bool on) {
  toggleActive = on;
  themeToggle.fill->fillAmount = on ? 1 : 0;
  RectOf(*themeToggle.knob).SetAnchoredPosition({on ? kKnobOn : kKnobOff, kKnobY});
  themeToggle.onLabel->SetShown(on);
  themeToggle.offLabel->SetShown(!on);
}

void ChristmasPanelController::SetDunkContestButton() {
  roundText->text =
      fmt::format("{}/{}", saved().GetInt(key::kDunkContestLevel), DunkContestController::kRounds);
  const int opening = tuning().dunkConstestOpeningLevel;
  const bool locked = saved().level() < opening;
  dunkContestButton->interactable = !locked;
  contestLock->SetShown(locked);
  contestLockText->object().SetShown(locked);
  contestLockText->text = fmt::format("COMPLETE LEVEL {} TO UNLOCK", opening);
  roundText->style.fill = locked ? kLockedGrey : kWhite;
  contestOpenMark->SetShown(!locked);
}

// It does not count down while the panel stays open.
void ChristmasPanelController::CheckRemainingTime() {
  // An end that cannot be read counts as no time left. Whole days come out first and the remainder
  // gives whole hours: 200000 seconds are 2 days and 27200 seconds, shown as 7 hours.
  const Calendar& calendar = services().calendar;
  const auto end = calendar.ParseLocal(tuning().newYearDunkChallangeRemainingTime);
  const std::int64_t seconds = end ? calendar.Now().SecondsUntil(*end) : 0;
  remainingTimeText->text =
      fmt::format("REMAINING TIME: {} DAYS {} HOURS", seconds / kSecondsPerDay,
                  seconds % kSecondsPerDay / kSecondsPerHour);
}

void ChristmasPanelController::OpenChristmasTheme() {
  if (saved().GetInt(key::kTotalVideosWatchedChristmasTheme) >= neededVideos()) {
    WatchVideoForChristmasTheme();
  } else {
    hub().Claim("Christmas Theme");
  }
}

// A video toward the theme, or a tap on its switch once it is unlocked.
void ChristmasPanelController::WatchVideoForChristmasTheme() {
  const int watched = saved().GetInt(key::kTotalVideosWatchedChristmasTheme);
  if (watched < neededVideos()) {
    // The count is saved before anything is drawn. With 3 needed and 2 watched, 3 is stored, the
    // label reads 3/3 and the theme unlocks; with 1 watched the method returns after the label.
    saved().SetInt(key::kTotalVideosWatchedChristmasTheme, watched + 1);
    saved().Save();
    videoText->text = fmt::format("{}/{}", watched + 1, neededVideos());
    if (watched + 1 < neededVideos()) return;
    videoCounter->Hide();
    lockedLook->Hide();
    themeToggle.toggle->Show();
    // The switch is first drawn at off, so that turning the theme on has a slide to show.
    SetToggle(false);
    SwitchTheme(true);
  } else if (!toggleMoving) {
    SwitchTheme(!saved().GetBool(key::kChristmasThemeActive));
  }
}

void ChristmasPanelController::SwitchTheme(bool on) {
  analytics().Event(on ? "christmas_theme_activated" : "christmas_theme_deactivated",
                    saved().level());
  AnimateToggle(on);
  saved().SetBool(key::kChristmasThemeActive, on);
  saved().Save();
  auto& menu = *startPanel->Get<StartPanelController>();
  on ? menu.ActivateChristmasTheme() : menu.DeactivateChristmasTheme();
}

void ChristmasPanelController::AnimateToggle(bool on) {
  if (std::exchange(toggleMoving, true)) return;
  toggleActive = on;
  (on ? themeToggle.offLabel : themeToggle.onLabel)->Hide();
  AnimateValue(themeToggle.fill->object(), themeToggle.fill->fillAmount, on ? 1 : 0,
               kToggleSeconds);
  // The old label goes at the start and the new one comes at the end, so during the slide neither
  // shows.
  MoveLocalTo(*themeToggle.knob, {on ? kKnobOn : kKnobOff, kKnobY, 0}, kToggleSeconds)
      .OnComplete([this, on] {
        toggleMoving = false;
        (on ? themeToggle.onLabel : themeToggle.offLabel)->Show();
      });
}

// Tuning decides which panel makes way: the start panel when only the contest is in use, otherwise
// this one. `CloseDunkContestPanel` makes the same choice, to bring back the one that was hidden.
void ChristmasPanelController::OpenDunkContestPanel() {
  openedContest = true;
  dunkContestPanel->Show();
  (tuning().useOnlyDunkContest ? startPanel : Ref<Object>(object()))->Hide();
}

void ChristmasPanelController::CloseDunkContestPanel() {
  openedContest = false;
  dunkContestPanel->Hide();
  (tuning().useOnlyDunkContest ? startPanel : Ref<Object>(object()))->Show();
}

// On the Christmas tab; closing the shop comes back here.
void ChristmasPanelController::OpenChristmasMarket() {
  if (!marketPanel) return;
  game().market.openPanelNumber = MarketEntry::kChristmasTab;
  game().market.comeFromChristmasPanel = true;
  SwitchPanel(object(), *marketPanel);
}

}  // namespace rimguard
