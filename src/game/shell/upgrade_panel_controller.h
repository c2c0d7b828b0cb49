#pragma once

#include <array>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/rewards/gem_counter.h"

namespace rimguard {

class IncrementalController;

// One of the panel's three upgrades, as the panel shows it.
struct IncrementalButton {
  Ref<Button> button;
  Ref<Text> levelText;
  Ref<Text> costText;
  // Shown instead of the price once it cannot go higher.
  Ref<Object> priceLook;
  Ref<Object> maxedLook;
};

// Where the incremental modes sell their lasting upgrades for gems, with the worn character on
// show. It opens from the main menu, or after a loss ahead of the panel that the loss chose.
class UpgradePanelController final : public GameComponent {
 public:
  enum Upgrade { kEnergyCapacity, kEnergyRefill, kHeight, kUpgradeCount };

  // Which panel a loss left for after this one.
  bool gameOverPanelWillShown = false;
  bool skipPanelWillShown = false;
  bool secondChancePanelWillShown = false;
  bool rewardedGameOverPanelWillShown = false;
  bool cameFromGameOver = false;
  bool cameFromStartPanel = false;

  Ref<Object> continueButton;
  Ref<Object> exitButton;
  std::array<IncrementalButton, kUpgradeCount> buttons;
  Ref<GemCounter> gemCounter;
  // The player of that code, to stand before the reward camera.
  Template<Object, int> characterVisuals;
  // Found on the energy bar when the panel opens.
  Ref<IncrementalController> incrementalController;
  // The copy of the worn player on show while the panel is up, at the height bought.
  Ref<Object> currentCharacterVisual;

  void UpgradeEnergyCapacity() { Buy(kEnergyCapacity); }
  void UpgradeEnergyRefill() { Buy(kEnergyRefill); }
  void UpgradeHeight() { Buy(kHeight); }
  // The last height level that can be bought.
  int HeightCap() const;
  int PriceOf(Upgrade upgrade) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void RefreshButtons();
  void Buy(Upgrade upgrade);
  bool IsMaxed(Upgrade upgrade) const;
};

}  // namespace rimguard
