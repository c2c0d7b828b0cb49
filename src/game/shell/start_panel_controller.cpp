/*
 * Prepares the main menu each time it is enabled, from the saved progress, the tuning and the type
 * of the level beneath it. Buttons and level strip are set first; then a pending prompt may take
 * the menu's place, and the seasonal look is applied only if none did. Disabling the menu clears
 * the contest flags in Game that the hub reads when a scene starts.
 */
#include "game/shell/start_panel_controller.h"

#include "game/common/number_text.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// How the Christmas mode is announced: by a prompt after a level in its look, or by its own panel.
constexpr int kAnnounceByPrompt = 1;
constexpr int kAnnounceByPanel = 2;
constexpr float kLockedGrey = 0.48235294F;

}  // namespace

void StartPanelController::OnEnable() {
  SetScreen();
  SetUpgradeButtons();
  // Gives the strip its plain form for the case where a prompt ends this method early. Otherwise
  // SetLook draws it again to suit the look.
  SetLevelStrip(false);
  SetDailyQuestsButton();
  SetContestButtons();
  if (ShowPrompt()) return;
  // The saved choice alone is not enough: once the mode is no longer available, the menu falls
  // back to its normal look.
  SetLook(saved().GetBool(key::kChristmasThemeActive) && hub().CheckChristmasModeAvailablity());
}

void StartPanelController::OnDisable() {
  // Without this, the hub's OnStart would open the next scene on the contest offer again instead
  // of the menu.
  game().cameFrom3PointContestLevel = false;
  game().cameFromDunkContestLevel = false;
}

bool StartPanelController::offersUpgrades() const {
  return tuning().upgradesActive && level().type().menuOffersUpgrades;
}

void StartPanelController::SetScreen() {
  const int incrementalMode = tuning().incrementalMode_Version_1_73;
  normalTutorial->SetShown(!offersUpgrades());
  upgradeTutorial->SetShown(offersUpgrades());
  // Modes 1 and 3 let the player open the panel from the menu. In mode 2 it comes up only when its
  // counter makes it due.
  openUpgradePanelButton->SetShown(offersUpgrades() &&
                                   (incrementalMode == 1 || incrementalMode == 3));
  gemCounter->object().SetShown(offersUpgrades() || level().type().paysEachBlock);
}

void StartPanelController::SetLevelStrip(bool christmas) {
  const LevelDescription& type = level().type();
  // The story strip gives way to the plain level text in the Christmas look and on levels outside
  // the normal order, whose place in a court it could not show.
  const bool tellsStory = tuning().useLevelProgressBar && !christmas && type.inLevelOrder;
  levelText->text = type.title.empty() ? LevelText(saved().level()) : std::string(type.title);
  LevelUI->SetShown(!tellsStory);
  if (tellsStory) {
    LevelStoryUI->SetEnvironmentStory();
  } else {
    LevelStoryUI->object().Hide();
  }
}

void StartPanelController::SetDailyQuestsButton() {
  // The loop stops at the first unfinished quest, which is enough to show the badge. With no
  // quests shown, the badge stays hidden.
  bool allCompleted = true;
  for (int slot = 0; slot < tuning().shownDailyQuestCount && allCompleted; ++slot) {
    allCompleted = saved().GetBoolAt(key::kCompletedDailyQuests, slot);
  }
  openDailyQuestsButton->SetShown(tuning().openAchievements);
  dailyQuestsBadge->SetShown(!allCompleted);
}

void StartPanelController::SetContestButtons() {
  const bool contestOnly = tuning().useOnlyDunkContest;
  christmasButton->SetShown(!contestOnly && hub().CheckChristmasModeAvailablity());
  dunkContestButton.button->object().SetShown(contestOnly);
  // SetLock stands first in the condition so that it runs even for a button without a label.
  if (SetLock(dunkContestButton, tuning().dunkConstestOpeningLevel) && dunkContestButton.label) {
    dunkContestButton.label->color = {kLockedGrey, kLockedGrey, kLockedGrey, 1};
  }
  SetLock(threePointContestButton, tuning().threePointContestOpeningLevel);
}

bool StartPanelController::SetLock(const LockableButton& lockable, int openingLevel) {
  // The opening level itself is already open: with an opening level of 10, the button is locked at
  // 9 and usable at 10.
  const bool locked = saved().level() < openingLevel;
  lockable.button->interactable = !locked;
  lockable.lock->SetShown(locked);
  lockable.openingLevelText->text = LevelText(openingLevel);
  return locked;
}

void StartPanelController::OpenDunkContestPanel() { SwitchPanel(object(), *dunkContestPanel); }

void StartPanelController::ActivateChristmasTheme() { SetLook(true); }
void StartPanelController::DeactivateChristmasTheme() { SetLook(false); }

void StartPanelController::SetLook(bool christmas) {
  for (const SeasonalImage& seasonal : seasonalImages) {
    seasonal.image->sprite = christmas ? seasonal.christmas : seasonal.normal;
  }
  for (const Ref<Object>& icon : plainLookIcons) icon->SetShown(!christmas);
  SetLevelStrip(christmas);
  level().ChangeBasketballCourt();
}

// Returns whether a prompt took the menu's place.
bool StartPanelController::ShowPrompt() {
  // The Christmas prompt goes first. The hoop prompt is considered only when that one is not
  // shown, so at most one of them replaces the menu.
  if (ShowChristmasPrompt()) return true;
  if (!hub().IsHoopPromptLevel()) return false;
  newItemsCloseButton->SetShown(tuning().newHoopsAndStickersCloseButton);
  SwitchPanel(object(), *newItemsPrompt);
  return true;
}

bool StartPanelController::ShowChristmasPrompt() {
  const int mode = tuning().newYearChallangeShowMode;
  // The saved level must equal the stored one exactly, so the announcement belongs to a single
  // level, and the flag keeps it from appearing there twice.
  const bool due = hub().CheckChristmasModeAvailablity() &&
                   saved().GetInt(key::kChristmasModeLevel) == saved().level() &&
                   !saved().GetBool(key::kIsChristmasModePromptShow);
  if (!due || (mode != kAnnounceByPrompt && mode != kAnnounceByPanel)) return false;

  // Set before the switch, so that coming back to the menu on the same level does not bring the
  // announcement up again.
  saved().SetBool(key::kIsChristmasModePromptShow, true);
  if (mode == kAnnounceByPrompt) {
    // The prompt offers a look that the court may still be wearing, so the theme is switched off
    // and the menu, court, hoops and stickers are redrawn before it appears. The panel mode leaves
    // the theme as it is.
    saved().SetBool(key::kChristmasThemeActive, false);
    DeactivateChristmasTheme();
    level().ChangeHoops();
    level().ChangeStickers();
  }
  // One save covers the prompt's flag and, in prompt mode, the theme as well.
  saved().Save();
  SwitchPanel(object(), mode == kAnnounceByPrompt ? *christmasModePromptPanel : *christmasPanel);
  return true;
}

}  // namespace rimguard
