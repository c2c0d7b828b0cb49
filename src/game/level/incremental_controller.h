#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"

namespace rimguard {

class EnergyBarController;

// The lasting upgrades of the incremental modes, bought on the upgrade panel: player height, the
// energy bar's capacity and its refill time. Each won level takes a little of the energy back.
class IncrementalController final : public GameComponent {
 public:
  Ref<EnergyBarController> energyBar;
  Template<Object> heightUpgradeEffect;
  Template<Object> energyCapacityUpgrade;
  Template<Object> energyRefillUpgrade;
  // The character on the upgrade panel, if it is shown, and what poses him.
  Ref<Object> preview;
  Ref<Animator> previewAnimator;

  void GainEnergyCapacity();
  void GainEnergyRefill();
  void GainPlayerHeight();
  // After a won level.
  void HandleIncremental();

 private:
  // The preview plays the move under the upgrade's sparkle, and under its own effect if it has one.
  void Celebrate(std::string_view move, const Template<Object>* own = nullptr);
  void AddToFloat(std::string_view key, float amount, float low, float high);
};

}  // namespace rimguard
