/*
 * Runs a level from its start through pauses to a win or a loss, and picks the panel that comes
 * next. A win settles the offer, records quests and keys, moves the saved level on and then
 * chooses among the boss, item, bonus, chest and completion panels. A loss waits a second and
 * leads to a second chance, a skip or a game over, at times with the upgrade panel ahead of them.
 * The order in LevelCompleted matters: the quests read the saved level before it moves,
 * ShowPanelAfterWin reads it after.
 */
#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/incremental_controller.h"
#include "game/level/pickups.h"
#include "game/opponents/enemies_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/rewards/item_offers.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/r_manager.h"
#include "game/shell/upgrade_panel_controller.h"

namespace rimguard {
namespace {

constexpr float kLossPauseSeconds = 1;
constexpr int kKeysPerChest = 3;

}  // namespace

GamePlayPanelController& ButtonHandler::playPanel() const {
  return *gamePlayPanel->Get<GamePlayPanelController>();
}

void ButtonHandler::StartGame() {
  if (!passLevel) return;
  SwitchPanel(*startPanel, *gamePlayPanel);
  analytics().LevelStarted(saved().level());
  level().SetGameStarted(true);
  for (const MainCategories kind :
       {MainCategories::Sneaker, MainCategories::Sleeve, MainCategories::Hat, MainCategories::Bag,
        MainCategories::Ball}) {
    if (world().FindByTag(PickupTag(kind)) == nullptr) continue;
    analytics().Event("ingame_offered_showed", saved().level(),
                      {{"Ingame Offer Type", Category(kind).word}});
    break;
  }
}

// The boss's window moves on with the old shop too, or every boss would be the same one.
void ButtonHandler::SettleOfferWindow() {
  // An item counts only with the new shop, a boss with either. With the old shop and a hat level
  // that has no boss, nothing is settled and the method returns.
  const ItemOffer* settled = nullptr;
  for (const ItemOffer& offer : ItemOffers()) {
    const bool carried =
        offer.isLevel != nullptr ? this->*offer.isLevel : level().type().offersBoss;
    if (carried && (tuning().useNewMarket || offer.isLevel == nullptr)) {
      settled = &offer;
      break;
    }
  }
  if (settled == nullptr) return;
  // SecondChanceRestartGame adds the window's index to this list for an attempt given up. The win
  // takes one such entry out again, and looks for it before the window is updated, while the key
  // still names this level's offer.
  std::vector<int>& restarted = game().runLists.*settled->restartedIndices;
  const auto listed =
      std::find(restarted.begin(), restarted.end(), saved().GetInt(settled->kind().offerWindowKey));
  if (listed != restarted.end()) restarted.erase(listed);
  level().UpdateFirstNotClaimedObject(settled->kind().word);
}

void ButtonHandler::OnAppPaused() {
  // A clock that already stands still needs no pause, and without the play panel there is no
  // running play to pause.
  if (clock().scale != 0 && gamePlayPanel->shown()) PauseGame();
}

bool ButtonHandler::IsPaused() const {
  return pausePanel->shown() || (settingsPanel->shown() && lastPanel_ == pausePanel);
}

// Whatever else this frame did to the time, nothing moves or sounds behind a pause.
void ButtonHandler::OnLateUpdate() {
  if (IsPaused()) clock().scale = 0;
  // The mixer is told of both states, so its pause lifts by itself once the panels close,
  // whichever method closed them.
  world().Shared<Mixer>().SetPaused(Mixer::Pause::kGame, IsPaused());
}

void ButtonHandler::PauseGame() {
  analytics().Event("pause_button_tapped", saved().level());
  level().SetGameStarted(false);
  SwitchPanel(*gamePlayPanel, *pausePanel);
}

void ButtonHandler::ResumeGame() {
  analytics().Event("continue_button_tapped", saved().level());
  level().SetGameStarted(true);
  SwitchPanel(*pausePanel, *gamePlayPanel);
}

void ButtonHandler::LevelCompleted(std::string_view levelCompleteType) {
  SettleOfferWindow();
  if (!passLevel) return;
  const int won = saved().level();
  CountWinForQuests();
  StartInterstitialCountdown();
  analytics().LevelCompleted(won, {{"Level Complete Type", levelCompleteType},
                                   {"Level Type", world().sceneName()},
                                   {"Blocked Shots", level().blockedShots}});
  IncrementalModeUpgrades();
  saved().SetInt(key::kLevel, won + 1);
  saved().Save();
  // The keys are counted before the panel is chosen, because the choice reads chestPanelWillShown.
  CountKeys();
  if (won == tuning().ratePanelOpenLevel && tuning().useRateUs) {
    world().Create("Review Manager").Add<RManager>();
  }
  ShowPanelAfterWin();
  services().attribution.LevelWon(won);
}

void ButtonHandler::CountWinForQuests() {
  quests().SetPlayedLevelCount();
  quests().SetCompletedLevelOfType(level().type().scene);
  if (saved().level() % GameController::kLevelsPerCourt == 0) quests().SetCompletedCourts();
}

void ButtonHandler::IncrementalModeUpgrades() {
  if (!tuning().useIncrementalUpgradeMode || !level().type().upgradesPlay) return;
  if (auto* incremental = level().energyBar->object().Get<IncrementalController>()) {
    incremental->HandleIncremental();
  }
}

void ButtonHandler::CountKeys() {
  // A chest is looked at only if no key was picked up. A key leads to the chest panel only once
  // the count reaches 3.
  if (playerCollectedKey) {
    if (saved().Increment(key::kCollectedKeyCount) >= kKeysPerChest) chestPanelWillShown = true;
    saved().Save();
  } else if (playerCollectedChest) {
    chestPanelWillShown = true;
  }
}

void ButtonHandler::ShowPanelAfterWin() {
  // LevelCompleted has already moved the level on: after a win on level 10 the saved level is 11
  // and this gives 10. With a repetition of 5 that is an item level, provided the pickup was
  // collected.
  const int won = saved().level() - 1;
  const bool itemLevel =
      Remainder(won, tuning().inGameItemLevelRepetition) == 0 && playerCollectedInGameCollectable;
  if (level().type().offersBoss && !OwnCurrentBossAfterLevelCompleted()) {
    ShowPanelAfterBossLevel();
  } else if (itemLevel) {
    ShowPanelAfterItemLevel();
  } else {
    gamePlayPanel->Hide();
    if (ShowBonusOffer("End")) return;
    if (chestPanelWillShown) return OpenKeyChest();
    levelCompletedPanel->Show();
  }
}

void ButtonHandler::ShowPanelAfterBossLevel() {
  const ItemOffer& offer = OfferOf(MainCategories::Player);
  if (!tuning().useNewMarket) MakeCurrentBossShown();
  // Without claimComesAfter3x the boss's own panel is next. With it the completion panel comes
  // first and bossWillShown marks the offer as pending.
  if (!tuning().claimComesAfter3x) return OpenItemPanelLater(offer);
  bossWillShown = true;
  SwitchPanel(*gamePlayPanel, *levelCompletedPanel);
}

void ButtonHandler::ShowPanelAfterItemLevel() {
  // The level's kind is the entry before the saved index: an index of 4 gives position 3.
  const int position = saved().GetInt(key::kCurrentIndexInCollectableArray) - 1;
  const ItemCategory* kind = FindCategory(Cycling(tuning().collectableOrderArray, position));
  const ItemOffer* offer = kind != nullptr ? FindOfferByRewardType(kind->word) : nullptr;
  // A kind that is no item offers nothing, and the level ends as any other.
  if (offer == nullptr || offer->category == MainCategories::Player) {
    return SwitchPanel(*gamePlayPanel, *levelCompletedPanel);
  }
  if (!tuning().useNewMarket) MakeCurrentInGameItemShown();
  if (OwnCurrentInGameItemAfterLevelCompleted()) {
    return SwitchPanel(*gamePlayPanel, *levelCompletedPanel);
  }
  if (!tuning().claimComesAfter3x) return OpenItemPanelLater(*offer);
  this->*offer->willShown = true;
  gamePlayPanel->Hide();
  if (!ShowBonusOffer("End")) levelCompletedPanel->Show();
}

void ButtonHandler::GameOver(std::string_view failReason) {
  saved().Increment(key::kUpgradePanelCounter);
  analytics().LevelFailed(saved().level(), {{"Fail Reason", failReason},
                                            {"Level Type", world().sceneName()},
                                            {"Blocked Shots", level().blockedShots}});
  StartInterstitialCountdown();
  // The sequence goes on after the caller has returned, so it takes its own copy of the reason; a
  // view might by then point at freed text.
  Run(ShowPanelAfterLoss(std::string(failReason)));
}

// std::exchange reads the flag and sets it in one step, so the first loss in the level order finds
// false and goes on to the offers. A later one finds true and ends in the plain game over, behind
// the upgrade panel if that is due.
Sequence ButtonHandler::ShowPanelAfterLoss(std::string failReason) {
  co_await Seconds(kLossPauseSeconds);
  using Upgrades = UpgradePanelController;
  // The Halloween level has no queue to resume and no place in the order to skip.
  if (std::exchange(level().secondChanceUsed, true) || !level().type().inLevelOrder) {
    if (UpgradePanelIsDue()) co_return ShowUpgradePanelAfterLoss(&Upgrades::gameOverPanelWillShown);
    co_return GameOverByClosingSecondChance();
  }
  const Ref<Object> next = PanelAfterFirstLoss(failReason);
  const bool cutShort = failReason == fail_reason::kFaul || failReason == fail_reason::kHearthEnded;
  const int mode = tuning().incrementalMode_Version_1_73;
  // In mode 2 a loss for some other reason puts the upgrades first each time; one by kFaul or
  // kHearthEnded does so only when the panel is due.
  const bool upgradesFirst = cutShort ? UpgradePanelIsDue() : mode == 2 || mode == 3;
  if (upgradesFirst) {
    co_return ShowUpgradePanelAfterLoss(
        next == rewardedGameOverPanel ? &Upgrades::rewardedGameOverPanelWillShown
        : next == secondChancePanel   ? &Upgrades::secondChancePanelWillShown
                                      : &Upgrades::skipPanelWillShown);
  }
  SwitchPanel(*gamePlayPanel, *next);
}

Ref<Object> ButtonHandler::PanelAfterFirstLoss(std::string_view failReason) const {
  const bool cutShort = failReason == fail_reason::kFaul || failReason == fail_reason::kHearthEnded;
  // A second chance needs opponents left to face: a level cut short with no queue, or an empty
  // one, gets the skip panel, unless the rewarded panel replaces both.
  const bool canResume = cutShort && level().queue && !level().queue->allEnemies.empty();
  if (tuning().useRewardedGameOverPanel) return rewardedGameOverPanel;
  return canResume ? secondChancePanel : skipLevelPanel;
}

void ButtonHandler::ShowUpgradePanelAfterLoss(bool UpgradePanelController::*next) {
  auto& upgrades = *upgradePanel->Get<UpgradePanelController>();
  upgrades.*next = true;
  upgrades.cameFromGameOver = true;
  upgrades.cameFromStartPanel = false;
  SwitchPanel(*gamePlayPanel, *upgradePanel);
}

void ButtonHandler::GameOverByClosingSecondChance() {
  ads().ShowInterstitial();
  SwitchPanel(*gamePlayPanel, *gameOverPanel);
}

void ButtonHandler::RestartGame() {
  world().LoadScene(world().sceneIndex());
  level().SetGameStarted(false);
}

void ButtonHandler::SecondChanceRestartGame(std::string_view currentPanel) {
  // The offer of this attempt is made again.
  for (const ItemOffer& offer : ItemOffers()) {
    const bool carried =
        offer.isLevel != nullptr ? this->*offer.isLevel : level().type().offersBoss;
    if (!carried) continue;
    (game().runLists.*offer.restartedIndices)
        .push_back(saved().GetInt(offer.kind().offerWindowKey));
    // The first item offer ends the loop, while a boss offer lets it go on to an item the level
    // may also carry.
    if (offer.isLevel != nullptr) break;
  }
  if (currentPanel == "SecondChancePanel")
    analytics().Event("second_chance_rejected", saved().level());
  if (currentPanel == "SkipLevelPanel") analytics().Event("skip_level_rejected", saved().level());
  ads().ShowInterstitial();
  RestartGame();
}

void ButtonHandler::CloseHalloweenLevel() { LeaveWithInterstitial(); }

}  // namespace rimguard
