#include <algorithm>

#include "game/common/migration.h"
#include "game/level/game_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {

void ButtonHandler::OnCreate() {
  game().hub = *this;
  InitializeSavedState(saved(), tuning());
  ApplySettings();
  // The level is built after the hub, so the hub routes by its scene's row.
  if (passLevel && DescriptionOf(world().sceneIndex()).inLevelOrder) ChangeLevel();
}

// Chooses the panel that the scene opens on.
void ButtonHandler::OnStart() {
  if (HandleRestartThreePointMode() || HandleRestartDunkContestMode()) {
    // The restarted contest opens on no panel of its own.
  } else if (game().cameFrom3PointContestLevel) {
    threePointContestOfferPanel->Show();
  } else if (game().cameFromDunkContestLevel) {
    dunkContestPanel->Show();
  } else {
    OpenMenuOrBonusOffer();
  }
  GateStartScreen();
}

void ButtonHandler::ChangeLevel() {
  const int next = saved().level();
  if (next <= 1 && tuning().showTutorial) {
    if (!InScene(Scene::kTutorial) || levelIsSpent()) LoadScene(Scene::kTutorial);
    return;
  }
  const int slots = static_cast<int>(tuning().levelOrder_Version_1_77.size());
  HandleBovandirLevelOrder(std::max(next - 1, 0) % slots);
}

void ButtonHandler::HandleBovandirLevelOrder(int slot) {
  const Scene scene = SceneOfLevelType(tuning().levelOrder_Version_1_77[slot]);
  if (!InScene(scene) || levelIsSpent()) LoadScene(scene);
}

// While the hub is being created there is no level controller yet.
bool ButtonHandler::levelIsSpent() const { return game().level && level().isLevelCompleted; }

void ButtonHandler::OpenMenuOrBonusOffer() {
  if (!ShowBonusOffer("Start")) startPanel->Show();
  level().SetGameStarted(false);
  StartInterstitialCountdown();
}

// `moment` is "Start" or "End": before the level, or after it.
bool ButtonHandler::ShowBonusOffer(std::string_view moment) {
  if (!tuning().dunkModeActive || tuning().dunkModeOrder != moment) return false;
  const Ref<Object> offer = ShotPanelCanBeShown()   ? shotLevelPanel
                            : DunkPanelCanBeShown() ? dunkLevelPanel
                                                    : nullptr;
  if (offer) offer->Show();
  return static_cast<bool>(offer);
}

bool ButtonHandler::ShotPanelCanBeShown() {
  return BonusOfferCanBeShown("Shot", game().runLists.shotLevels);
}

bool ButtonHandler::DunkPanelCanBeShown() {
  return BonusOfferCanBeShown("Dunk", game().runLists.dunkedLevels);
}

bool ButtonHandler::BonusOfferCanBeShown(std::string_view word,
                                         const std::vector<int>& grantedLevels) {
  const std::vector<std::string>& order = tuning().rewarderOrder;
  if (saved().GetInt(key::kRewardedOrderIndex) >= std::ssize(order)) {
    saved().SetInt(key::kRewardedOrderIndex, 0);
    saved().Save();
  }
  const int next = saved().level();
  if (Remainder(next, tuning().dunkModeRepetition) != 0) return false;
  if (Cycling(order, saved().GetInt(key::kRewardedOrderIndex)) != word) return false;
  if (!level().type().offersBonusLevels) return false;
  if (std::count(grantedLevels.begin(), grantedLevels.end(), next) > 0) return false;

  // A prompt that is still to come goes first.
  if (HoopPromptPending()) return false;
  return !CheckChristmasModeAvailablity() || saved().GetBool(key::kIsChristmasModePromptShow) ||
         tuning().newYearChallangeShowMode != 1;
}

void ButtonHandler::StartInterstitialCountdown() {
  if (saved().level() >= tuning().interstitialStartLevel && !ads().interstatialTimerStarted) {
    ads().StartInterstitialTimer();
  }
}

void ButtonHandler::LeaveWithInterstitial() {
  ads().ShowInterstitial();
  ChangeLevel();
}

}  // namespace rimguard
