/*
 * Works out what a finished level pays and hands the sum to the end panel that fits a win or a
 * loss. GetEarning and GetGameOverEarning both pass through Pay, which clears the game's dunk and
 * shot levels. Once the payout is done, ContinueAfterPayout picks the next stop: the upgrade
 * panel, a pending item panel or the next level.
 */
#include <utility>

#include "game/level/game_controller.h"
#include "game/rewards/earnings.h"
#include "game/rewards/item_offers.h"
#include "game/rewards/item_reward_panel_controller.h"
#include "game/rewards/level_completed_panel_controller.h"
#include "game/rewards/rewarded_game_over_panel_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/upgrade_panel_controller.h"

namespace rimguard {
namespace {

// The earning is an argument, so it is worked out before the two resets here; a second call for
// the same level runs with both already cleared.
int Pay(Game& game, int earning) {
  game.dunkLevel = {};
  game.shotLevel = {};
  return earning;
}

}  // namespace

int ButtonHandler::GetEarning() {
  if (level().type().paysEachBlock)
    return Pay(game(), HalloweenEarning(game(), level().BlockCount));
  if (tuning().upgradesActive && level().bonusMode == BonusMode::kThreePointContest) {
    return Pay(game(), ThreePointContestEarning(game()));
  }
  return Pay(game(), WholeGems(LevelEarning(game(), level().BlockCount)));
}

int ButtonHandler::GetGameOverEarning() {
  return Pay(game(), WholeGems(GameOverEarning(game(), level().BlockCount)));
}

void ButtonHandler::GetLevelEarning() {
  levelCompletedPanel->Get<LevelCompletedPanelController>()->ShowEarnings(GetEarning(),
                                                                          "NoThanksButton");
  // The win has already moved the saved level on: for level 7 won it reads 8, and 7 is reported.
  analytics().Event("levelend_claimx3_declined", saved().level() - 1,
                    {{"Level Completed", "True"}});
}

void ButtonHandler::GetGameOverLevelEarning() {
  rewardedGameOverPanel->Get<RewardedGameOverPanelController>()->ShowEarnings(GetGameOverEarning(),
                                                                              "NoThanksButton");
  analytics().Event("levelend_claimx3_declined", saved().level(), {{"Level Completed", "False"}});
}

void ButtonHandler::ContinueAfterPayout(bool watchedVideo) {
  if (UpgradePanelIsDue()) {
    auto& upgrades = *upgradePanel->Get<UpgradePanelController>();
    upgrades.cameFromGameOver = false;
    upgrades.cameFromStartPanel = false;
    return SwitchPanel(*levelCompletedPanel, *upgradePanel);
  }
  if (tuning().claimComesAfter3x && ShowPendingItemPanel()) return;
  if (!watchedVideo) ads().ShowInterstitial();
  ChangeLevel();
}

// Where the claim comes after the payout, the item offered is claimed next, for a video of its own.
bool ButtonHandler::ShowPendingItemPanel() {
  for (const ItemOffer& offer : ItemOffers()) {
    // The flag is cleared as it is read, so an offer comes up once; offers after the first pending
    // one keep their flags for a later call.
    if (!std::exchange(this->*offer.willShown, false)) continue;
    SwitchPanel(*levelCompletedPanel, *(this->*offer.panel));
    return true;
  }
  return false;
}

}  // namespace rimguard
