/*
 * Runs a panel that sells three lasting upgrades for gems beside a preview of the worn character.
 * Opening it picks the exit or continue button, spawns the preview and hands it to the energy
 * bar's IncrementalController; closing it destroys the preview and turns the reward camera off.
 * Prices and levels are not cached: each refresh and each purchase works them out from the tuning
 * and the save. A purchase goes from payment to the saved level, then to the controller's gain
 * method, and ends in a redraw of every button.
 */
#include "game/shell/upgrade_panel_controller.h"

#include <fmt/core.h>
#include <algorithm>

#include "game/common/item_categories.h"
#include "game/common/layers.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/level/incremental_controller.h"
#include "game/rewards/item_reward_panel_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kPreviewPosition{0, 0.15F, -8.5F};
// The part of the preview that carries its animator.
constexpr std::string_view kPreviewModel = "Model";

struct UpgradeDef {
  std::string_view levelKey;
  RemoteVariables::Numbers RemoteVariables::*prices;
  std::string_view reason;
  std::string_view event;
  void (IncrementalController::*gain)();
};

// Indexed by Upgrade, so the rows must keep the order of that enum.
constexpr std::array<UpgradeDef, UpgradePanelController::kUpgradeCount> kUpgrades{{
    {key::kEnergyCapacityIncrementalLevel, &RemoteVariables::EnergyCapacityPrice,
     "Energy Capacity Upgraded", "energy_capacity_upgrade",
     &IncrementalController::GainEnergyCapacity},
    {key::kEnergyRefillTimeIncrementalLevel, &RemoteVariables::EnergyRefillPrice,
     "Energy Refill Upgraded", "energy_refill_upgrade", &IncrementalController::GainEnergyRefill},
    {key::kHeightIncrementalLevel, &RemoteVariables::PlayerHeightPrice, "Height Upgraded",
     "height_upgrade", &IncrementalController::GainPlayerHeight},
}};

}  // namespace

int UpgradePanelController::HeightCap() const {
  // The cast drops a leftover part of a step: a range of 0.5 in steps of 0.2 gives 2.
  return static_cast<int>((tuning().maxPlayerHeight - tuning().initialPlayerHeight) /
                          tuning().incrementalHeightAmount);
}

// With three prices, levels 0 and 1 cost the first, level 3 the third, and so does every level
// above. An empty list has to return early, as there is no last price to fall back on; it makes
// the upgrade free.
int UpgradePanelController::PriceOf(Upgrade upgrade) const {
  const std::vector<int>& prices = tuning().*kUpgrades[upgrade].prices;
  if (prices.empty()) return 0;
  const int level = std::max(saved().GetInt(kUpgrades[upgrade].levelKey), 1);
  return prices[std::min<std::size_t>(level, prices.size()) - 1];
}

// Only height has an end; the energy upgrades go on selling at their last price. With a cap of 2,
// level 2 still sells and level 3 is finished.
bool UpgradePanelController::IsMaxed(Upgrade upgrade) const {
  return upgrade == kHeight && saved().GetInt(kUpgrades[kHeight].levelKey) > HeightCap();
}

void UpgradePanelController::OnEnable() {
  const int mode = tuning().incrementalMode_Version_1_73;
  // From the main menu it is left for the menu; after a loss, for the panel that the loss chose.
  const bool exits = mode == 1 || (mode == 3 && cameFromStartPanel);
  exitButton->SetShown(exits);
  continueButton->SetShown(!exits);
  const int worn = EquippedItem(saved(), MainCategories::Player);
  Object& preview = characterVisuals.Spawn(world(), worn);
  preview.SetLayerOfTree(layer::kRewardPreview);
  preview.SetPosition(kPreviewPosition);
  currentCharacterVisual = preview;
  // May be null; purchases are then still paid for and saved, but no gain method runs.
  incrementalController = level().energyBar->object().Get<IncrementalController>();
  if (incrementalController) {
    incrementalController->preview = preview;
    Object* model = preview.Find(kPreviewModel);
    incrementalController->previewAnimator = model != nullptr ? model->Get<Animator>() : nullptr;
  }
  SetRewardCamera(world(), true);
  level().SetPlayerHeight();
  RefreshButtons();
}

void UpgradePanelController::OnDisable() {
  // Each opening spawns a new preview, so a copy left here would stay beside the next one.
  if (currentCharacterVisual) currentCharacterVisual->Destroy();
  SetRewardCamera(world(), false);
}

void UpgradePanelController::RefreshButtons() {
  gemCounter->Refresh();
  for (int upgrade = 0; upgrade < kUpgradeCount; ++upgrade) {
    const IncrementalButton& button = buttons[upgrade];
    const int price = PriceOf(static_cast<Upgrade>(upgrade));
    const bool maxed = IsMaxed(static_cast<Upgrade>(upgrade));
    button.levelText->text = fmt::format("Level {}", saved().GetInt(kUpgrades[upgrade].levelKey));
    button.priceLook->SetShown(!maxed);
    button.maxedLook->SetShown(maxed);
    button.button->interactable = !maxed && saved().gems() >= price;
    // Greyed while it cannot be afforded; a finished upgrade keeps its colours.
    button.button->greysOut = !maxed;
    if (!maxed) button.costText->SetNumber(price);
  }
}

void UpgradePanelController::Buy(Upgrade upgrade) {
  const UpgradeDef& def = kUpgrades[upgrade];
  const int price = PriceOf(upgrade);
  if (IsMaxed(upgrade) || saved().gems() < price) return;
  gemCounter->Transact(-price, saved().level(), def.reason);
  const int level = saved().GetInt(def.levelKey) + 1;
  saved().SetInt(def.levelKey, level);
  saved().Save();
  analytics().Event(def.event, saved().level(), {{"Upgraded Level", level}});
  // Runs after the new level is in the save, so a gain method that reads it there finds the new
  // value.
  if (incrementalController) ((*incrementalController).*def.gain)();
  RefreshButtons();
}

}  // namespace rimguard
