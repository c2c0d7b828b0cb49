/*
 * Keeps the player's energy and draws it below his head. Spending lowers CurrentEnergy over time
 * and books a refill, and each new change cancels both the running one and the booked refill, so
 * the latest request wins. The late update paints whatever value the animation has reached.
 */
#include "game/level/energy_bar_controller.h"

#include "engine/ui/ui_tweens.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"

namespace rimguard {
namespace {

constexpr float kSpendSeconds = 0.25F;
constexpr float kRefillPauseSeconds = 1;
constexpr float kResetSeconds = 0.1F;
constexpr float kBlinkSeconds = 0.3F;
constexpr float kBelowHead = 1.85F;

}  // namespace

void EnergyBarController::SetEnergyBar() {
  StopChanging();
  EnergyCapacity = saved().GetFloat(key::kEnergyCapacity);
  RefillTime = saved().GetFloat(key::kEnergyRefillTime);
  CurrentEnergy = EnergyCapacity;
}

void EnergyBarController::UseEnergy(float energySpent) {
  if (CurrentEnergy > energySpent || energySpent <= 0) {
    ChangeTo(CurrentEnergy - energySpent, kSpendSeconds);
  } else {
    // Spending more than is left takes a proportional part of the time: 0.2 left of 0.5 asked
    // empties the bar in 0.1 seconds.
    ChangeTo(0, CurrentEnergy / energySpent * kSpendSeconds);
  }
  // Booked after ChangeTo, which would cancel it. The fraction is read when the pause ends: at a
  // quarter full with a RefillTime of 4, refilling takes 3 seconds.
  refill_ = After(kRefillPauseSeconds,
                  [this] { ChangeTo(EnergyCapacity, RefillTime * (1 - fraction())); });
}

void EnergyBarController::ResetEnergy() { ChangeTo(EnergyCapacity, kResetSeconds); }

void EnergyBarController::ChangeTo(float energy, float seconds) {
  StopChanging();
  change_ = AnimateValue(object(), CurrentEnergy, energy, seconds).Linear().InRealTime();
}

void EnergyBarController::StopChanging() {
  change_.Kill();
  refill_.Stop();
}

void EnergyBarController::OnLateUpdate() {
  const GameController& controller = level();
  bar->SetShown(controller.usesEnergy() && level().type().attack != Attack::kShots &&
                controller.bonusMode == BonusMode::kNone);
  if (!bar->shown()) return;
  object().SetPosition(controller.player->rig->head->position() - kUp * kBelowHead);
  Paint();
}

// From red through yellow to green, blinking while a jump would be weak.
void EnergyBarController::Paint() {
  const float f = fraction();
  const bool low = f < threshold();
  if (low && !blink_.running()) {
    blink_ = FadeTo(*EnergyFiller, 0, kBlinkSeconds).Linear().Yoyo().InRealTime();
  } else if (!low) {
    blink_.Kill();
  }
  const float alpha = low ? EnergyFiller->color.a : 1;
  // Both branches meet at halfColor when f is 0.5; at 0.75 the colour is midway between halfColor
  // and fullColor.
  const Color color =
      f > 0.5F ? Mix(halfColor, fullColor, 2 * f - 1) : Mix(emptyColor, halfColor, 2 * f);
  EnergyFiller->color = color.WithAlpha(alpha);
  EnergyFiller->fillAmount = f;
}

}  // namespace rimguard
