#pragma once

#include "engine/ui/image.h"
#include "game/common/game_component.h"

namespace rimguard {

// The bar that floats under the player while jumps and blocks cost energy.
class EnergyBarController final : public GameComponent {
 public:
  // All that is seen of it.
  Ref<Object> bar;
  Ref<Image> EnergyFiller;
  // The fill's colour when empty, half full and full; between them it blends.
  Color emptyColor{1, 0, 0};
  Color halfColor{1, 1, 0};
  Color fullColor{0, 1, 0};

  float EnergyCapacity = 1;
  // Seconds from empty to full.
  float RefillTime = 1;
  float CurrentEnergy = 1;

  bool allowsStrongJump() const { return fraction() > threshold(); }

  // Reads the upgrades again and fills the bar.
  void SetEnergyBar();
  // Spends it, then refills after a pause.
  void UseEnergy(float energySpent);
  void ResetEnergy();

 private:
  void OnCreate() override { SetEnergyBar(); }
  void OnLateUpdate() override;
  void OnDisable() override { StopChanging(); }

  float fraction() const { return EnergyCapacity > 0 ? CurrentEnergy / EnergyCapacity : 0; }
  float threshold() const { return tuning().EnergyLevelMinJumpCapacityPercentage / 100; }
  void ChangeTo(float energy, float seconds);
  void StopChanging();
  void Paint();

  Tween change_;
  Tween blink_;
  SequenceHandle refill_;
};

}  // namespace rimguard
