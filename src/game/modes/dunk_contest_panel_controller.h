#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// One move's button on the contest's move panel.
struct DunkTypeButton {
  Ref<Object> button;
  Ref<Text> maxPointText;
  // Videos watched over videos needed.
  Ref<Object> videoLook;
  Ref<Text> videoText;
  Ref<Object> priceLook;
  Ref<Text> priceText;
  // The look of a move that is owned.
  Ref<Object> ownedLook;
  Ref<Text> ownedText;
};

// The dunk contest's move panel: twelve moves with their maximum points. A move that is owned is
// played; one with a price is bought with gems, and one with a negative price unlocked by videos.
class DunkContestPanelController final : public GameComponent {
 public:
  std::array<DunkTypeButton, 12> dunkTypeButtons;
  Ref<Text> collectableText;
  Ref<Text> roundText;
  Ref<Text> neededPointText;
  int lastChoosenDunk = 0;

  void OpenDunk(int dunkNumber);
  // After a finished video for that move.
  void WatchDunkVideo(int dunkNumber);

 private:
  void OnEnable() override;

  void SetDunkButtons();
  void SetCollectableText();
  void SetTitleText();
  void SetDunkButton(int number);
  void ShowOwned(int number);
  int CostOf(int number) const;
};

// After a won round: the round moves on and the seasonal reward's picture fills one sixth more.
class DunkContestLevelCompletedPanelController final : public GameComponent {
 public:
  Ref<Image> santaImage;
  Ref<Object> getSantaButton;
  Ref<Object> nextButton;
  // Missing where the scene has no shop.
  Ref<Object> marketPanel;
  int currentLevel = 0;

  void GetSanta();
  void OpenChristmasMarket();
  void CompleteLevel();

 private:
  void OnEnable() override;

  bool advanced_ = false;
};

}  // namespace rimguard
