#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "game/rewards/gem_counter.h"
#include "game/shell/court_story.h"

namespace rimguard {

// A button of the main menu that buys the next level of something, and shows one of three looks.
struct UpgradeButton {
  Ref<Button> button;
  Ref<Text> levelText;
  Ref<Text> infoText;
  Ref<Object> gemLook;
  Ref<Text> costText;
  Ref<Object> videoLook;
  Ref<Text> videoText;
  Ref<Object> maxedLook;
};

// A button that opens at a certain level.
struct LockableButton {
  Ref<Button> button;
  // Its name, which the dunk contest's greys while it is locked.
  Ref<Text> label;
  Ref<Object> lock;
  Ref<Text> openingLevelText;
};

struct SeasonalImage {
  Ref<Image> image;
  Sprite normal;
  Sprite christmas;
};

// The main menu, which lies over the level before play.
class StartPanelController final : public GameComponent {
 public:
  enum Upgrade { kCheerleader, kFan, kHeight, kUpgradeCount };

  // How many times each can be upgraded, from level 1.
  static constexpr int MaxCheerleaderLevel = 12;
  static constexpr int MaxFanLevel = 12;
  static constexpr int MaxHeightLevel = 19;
  static constexpr int CheerleaderUpgradePercent = 10;
  static constexpr int FanUpgradePercent = 10;

  Ref<GemCounter> gemCounter;
  Ref<CourtStory> LevelStoryUI;
  // The panels it leads to.
  Ref<Object> dunkContestPanel;
  Ref<Object> christmasPanel;
  Ref<Object> christmasModePromptPanel;
  Ref<Object> LevelUI;
  Ref<Text> levelText;
  // The swiping hand: without the upgrade buttons under it, and with them.
  Ref<Object> normalTutorial;
  Ref<Object> upgradeTutorial;
  std::array<UpgradeButton, kUpgradeCount> upgradeButtons;
  Template<Object> heightUpgradeEffect;
  Ref<Object> openUpgradePanelButton;
  Ref<Object> openDailyQuestsButton;
  Ref<Object> dailyQuestsBadge;
  Ref<Object> christmasButton;
  LockableButton threePointContestButton;
  LockableButton dunkContestButton;
  Ref<Object> newItemsPrompt;
  Ref<Object> newItemsCloseButton;
  std::vector<SeasonalImage> seasonalImages;
  // The shop's and the fever button's own icons, which the Christmas look hides for its own.
  std::vector<Ref<Object>> plainLookIcons;

  // Each pays with gems if it can, and otherwise asks for a video.
  void UpgradeCheerLeaders() { Buy(kCheerleader); }
  void UpgradeFans() { Buy(kFan); }
  void UpgradeHeights() { Buy(kHeight); }
  // After that video.
  void WatchCheerleaderVideo() { CountVideo(kCheerleader); }
  void WatchFanVideo() { CountVideo(kFan); }
  void WatchHeightVideo() { CountVideo(kHeight); }

  void OpenDunkContestPanel();
  void ActivateChristmasTheme();
  void DeactivateChristmasTheme();

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool offersUpgrades() const;
  void SetScreen();
  void SetLevelStrip(bool christmas);
  void SetDailyQuestsButton();
  void SetContestButtons();
  // Returns whether it is locked.
  bool SetLock(const LockableButton& lockable, int openingLevel);
  void SetLook(bool christmas);
  bool ShowPrompt();
  bool ShowChristmasPrompt();

  void SetUpgradeButtons();
  void SetUpgradeButton(Upgrade upgrade);
  void Buy(Upgrade upgrade);
  void CountVideo(Upgrade upgrade);
  void LevelUp(Upgrade upgrade);
  void GainPlayerHeight();
};

// The metres that each level of the main menu's height upgrade adds.
float HeightUpgradeAmount(const RemoteVariables& tuning);

}  // namespace rimguard
