#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/game_component.h"
#include "game/shell/hub_panels.h"

namespace rimguard {

class GamePlayPanelController;
enum class MainCategories;
class Text;
struct ItemOffer;
class UpgradePanelController;

// The hub: every level scene has one. It routes the saved level to its scene, runs the level's
// life around the play itself, switches between panels and pays what videos earn. Buttons are
// bound to its operations, which are in one file a topic.
class ButtonHandler final : public GameComponent, private HubPanels, private PendingPanels {
 public:
  // Off in scenes that stand outside the level order: they are neither routed nor recorded.
  bool passLevel = true;

  // For the scene builder, which fills them in, and the tools, which call panels by name. The
  // rules take their own references from the scene builder.
  HubPanels& panels() { return *this; }
  const HubPanels& panels() const { return *this; }
  // The notice that no video is ready: the adverts show it over this scene's panels.
  const Ref<Object>& noAdsNotice() const { return noAdsAvailableObject; }
  // The shop is open: previews take their pictures with its camera.
  bool InMarket() const { return marketPanel && marketPanel->shownSelf(); }

  // The kind of item this level carries.
  bool isSneakerLevel = false;
  bool isHatLevel = false;
  bool isSleeveLevel = false;
  bool isBagLevel = false;
  bool isBallLevel = false;
  // What the player picked up in this level.
  bool playerCollectedInGameCollectable = false;
  bool playerCollectedKey = false;
  bool playerCollectedChest = false;

  // Start-up and routing.
  void ChangeLevel();
  bool ShotPanelCanBeShown();
  bool DunkPanelCanBeShown();

  // The level's life.
  void StartGame();
  void PauseGame();
  void ResumeGame();
  // The pause panel, or the settings opened from it, is up: the game's time stands still.
  bool IsPaused() const;
  void LevelCompleted(std::string_view levelCompleteType);
  void GameOver(std::string_view failReason);
  void GameOverByClosingSecondChance();
  void RestartGame();
  void SecondChanceRestartGame(std::string_view currentPanel);
  void CloseHalloweenLevel();
  // Where a level-end payout leads. An interstitial is asked for only if no video was watched.
  void ContinueAfterPayout(bool watchedVideo);

  // Menus.
  void OpenSettings();
  void Back();
  void OpenInstagramPage();
  void RateUs();
  void OpenMarket();
  void CloseMarket();
  void OpenNewHoopsAndStickersMarket();
  void CloseNewHoopsAndStickers();
  void OpenUpgradePanel();
  void CloseUpgradePanel();
  void OpenDailyQuestsPanel();
  void CloseDailyQuestsPanel();
  void CloseAchievementsPanel();
  void OpenChristmasPanel();
  void CloseChristmasPanel();
  void OpenChristmasModePromptPanel();
  void CloseChristmasModePromptPanel();
  void OpenThreePointContestOfferPanel();
  void CloseThreePointContestOfferPanel();
  void CloseDunkContestOfferPanel();
  void CloseThreePointContestGameOver();
  void CloseDunkContestGameOver();

  // What the main menu shows.
  bool CheckChristmasModeAvailablity() const;
  // The new hoops and stickers have yet to be announced.
  bool HoopPromptPending() const;
  // And this is the level that announces them.
  bool IsHoopPromptLevel() const;
  void ActivateRewardedButtons();
  void ActivateFeverModeButtons();
  void DeactivateFeverModeButtons();

  // Videos. A claim asks for one; its result pays the most recent claim.
  void Claim(std::string_view rewardType);
  void ClaimCollectableReward() { Claim("Collectable"); }
  void ClaimSecondChance() { Claim("Second Chance"); }
  void ClaimSkipLevel() { Claim("Skip Level"); }
  void ClaimFeverMode() { Claim("Fever Mode"); }
  void ClaimHalloweenLevel() { Claim("Halloween Level"); }
  void ClaimRestartHalloweenLevel() { Claim("Restart Halloween Level"); }
  void ClaimGameOverCollectableReward() { Claim("Game Over Collectable"); }
  void ClaimSneakerReward() { Claim("Sneaker"); }
  void ClaimHatReward() { Claim("Hat"); }
  void ClaimSleeveReward() { Claim("Sleeve"); }
  void ClaimBagReward() { Claim("Bag"); }
  void ClaimBallReward() { Claim("Ball"); }
  void ClaimCharacterReward() { Claim("Character"); }
  void ClaimMoreKeys() { Claim("More Keys"); }
  void ClaimRefreshDailyQuests() { Claim("Refresh Daily Quests"); }
  void BeforeRewardedVideo(int claimLevel);
  void OnRewardedResult(bool completed);
  void GiveReward(bool completed);
  void GiveCollectableReward();
  void GiveGameOverCollectableReward();
  void GiveSecondChance();
  void GiveSkipLevel();
  void GiveFeverMode();
  void GiveHalloweenLevel();
  void GiveRestartHalloweenLevel();
  void GiveMoreKeys();
  void GiveRefreshDailyQuests();
  // The item offers given without a video. No button of the item panels calls them: their claim
  // always asks for a video, even after one has tripled the level's gems.
  void GiveSneakerReward();
  void GiveHatReward();
  void GiveSleeveReward();
  void GiveBagReward();
  void GiveBallReward();
  void GiveCharacterReward();

  // Item offers. The no-thanks buttons pass "Player", "Sneaker", "Hat", "Sleeve", "Bag" or "Ball",
  // and those of the bonus offers "Dunk" or "Shot".
  void LoseReward(std::string_view rewardType);
  void MakeOwnInGameItem();
  void MakeOwnCurrentBoss();
  // Steps the offer of this level's kind, and the kind's turn.
  void IncreaseInGameItemIndex();
  // What the level end asks of this level's offer, and the marks it leaves in the old shop.
  bool OwnCurrentInGameItemAfterLevelCompleted() const;
  void MakeCurrentInGameItemShown();
  bool OwnCurrentBossAfterLevelCompleted() const;
  void MakeCurrentBossShown();
  void OpenMarketFromClaimPanel(int panelNumber);

  // The key chest.
  void OpenKeyChest();
  void CloseChestPanel();
  void OpenMarketFromChestPanel();

  // Bonus levels. The no-thanks buttons of the dunk and shot offers pass "Dunk" and "Shot".
  void ClaimDunkLevel() { Claim("Dunk Level"); }
  void ClaimShotLevel() { Claim("Shot Level"); }
  void GiveDunkLevel();
  void GiveShotLevel();
  void GiveDunkContestLevel(int dunkSelectionNumber);
  void ClaimDunkContestRestartLevel() { GiveDunkContestRestartLevel(); }
  void GiveDunkContestRestartLevel();
  void WatchDunkContestVideo();
  // In a scene loaded for a restart: returns whether one was pending, and starts it.
  bool HandleRestartDunkContestMode();
  void Claim3PointContestLevel() { Claim("3 Point Contest Level"); }
  void ClaimRestart3PointContestLevel() { Claim("Restart 3 Point Contest Level"); }
  void Give3PointContestLevel();
  void Restart3PointContestLevel();
  bool HandleRestartThreePointMode();

  // Gems. Working out an earning uses up the bonus gems.
  int GetEarning();
  int GetGameOverEarning();
  void GetLevelEarning();
  void GetGameOverLevelEarning();

  // Settings and haptics.
  void ApplySettings();
  void Vibrate();
  void VibrateNope();
  void VibratePop();
  void VibratePeek();

  void OnAppPaused() override;

 private:
  GamePlayPanelController& playPanel() const;
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnStart() override;

  // The incremental modes show the upgrade panel every so many level ends.
  bool UpgradePanelIsDue() const;
  void OpenItemPanel(const ItemOffer& offer, float delay);
  void OpenItemPanelLater(const ItemOffer& offer);
  void HideItemPanels();
  // The move and the spot that the offers name now.
  std::string OfferedDunk() const;
  std::string OfferedShot() const;

  void HandleBovandirLevelOrder(int slot);
  bool levelIsSpent() const;
  void OpenMenuOrBonusOffer();
  bool ShowBonusOffer(std::string_view moment);
  bool BonusOfferCanBeShown(std::string_view word, const std::vector<int>& grantedLevels);
  void StartInterstitialCountdown();
  void LeaveWithInterstitial();

  void SettleOfferWindow();
  void CountWinForQuests();
  void CountKeys();
  void IncrementalModeUpgrades();
  // After a loss, ahead of `next`, which it remembers by that flag of the panel.
  void ShowUpgradePanelAfterLoss(bool UpgradePanelController::*next);
  void ShowPanelAfterWin();
  void ShowPanelAfterBossLevel();
  Sequence ShowPanelAfterLoss(std::string failReason);
  Ref<Object> PanelAfterFirstLoss(std::string_view failReason) const;

  void GateStartScreen();
  void GateHalloweenAndShopButtons();
  void GateDiscount();
  void GateTrend();
  Sequence CountDownDiscount(long long seconds);

  void GiveItemReward(const ItemOffer& offer, bool completed);
  void GiveItemWithoutVideo(MainCategories kind);
  void RouteAfterItemClaim(const ItemOffer& offer);
  Sequence ChangeLevelByClosingReward();
  void LoseBonusLevel(std::string_view word);
  void OpenMarketOnTab(int panelNumber, bool comingFromClaim);
  bool ShowPendingItemPanel();
  void ShowPanelAfterItemLevel();

  void CloseContestOffer(Object& panel, bool& cameFromContest);
  void StartBonusLevel(Component& mode, BonusMode bonusMode, Object& offer);
  void HideContestPanels();
  void MarkPromptShown(std::string_view flagKey);
  void ClosePrompt(Object& prompt);
  void Vibrate(Haptic pattern);

  // The panel that the settings replaced.
  Ref<Object> lastPanel_;
};

// Hides one panel and shows another.
inline void SwitchPanel(Object& from, Object& to) {
  from.Hide();
  to.Show();
}

}  // namespace rimguard
