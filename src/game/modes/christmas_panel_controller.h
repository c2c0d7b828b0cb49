#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// The switch of the Christmas theme: a track that fills and a knob that slides to "on".
struct ThemeToggle {
  Ref<Object> toggle;
  Ref<Image> fill;
  Ref<Object> knob;
  Ref<Object> onLabel;
  Ref<Object> offLabel;
};

// The Christmas event's panel: its theme, unlocked by videos and then switched on and off; the way
// into the dunk contest, from a tuned level on; its shop tab; and the time the event has left.
class ChristmasPanelController final : public GameComponent {
 public:
  // The theme's videos watched over needed, and the look of it while locked.
  Ref<Object> videoCounter;
  Ref<Text> videoText;
  Ref<Object> lockedLook;
  ThemeToggle themeToggle;

  Ref<Button> dunkContestButton;
  Ref<Object> contestLock;
  Ref<Text> contestLockText;
  Ref<Text> roundText;
  Ref<Object> contestOpenMark;
  Ref<Text> remainingTimeText;
  // The panels it leads to; the shop is missing where the scene has none.
  Ref<Object> startPanel;
  Ref<Object> dunkContestPanel;
  Ref<Object> marketPanel;

  bool toggleMoving = false;
  bool toggleActive = false;
  // The contest's panel was opened from here, and its back button returns here.
  bool openedContest = false;

  void OpenChristmasTheme();
  void WatchVideoForChristmasTheme();
  void OpenDunkContestPanel();
  void CloseDunkContestPanel();
  void OpenChristmasMarket();

 private:
  void OnEnable() override;

  void SetChristmasThemeButton();
  void SetToggle(bool on);
  void SetDunkContestButton();
  void CheckRemainingTime();
  void SwitchTheme(bool on);
  void AnimateToggle(bool on);
  int neededVideos() const;
};

}  // namespace rimguard
