/*
 * Moves the saved energy values inside the ranges given by the tuning, and celebrates a purchase
 * on the upgrade panel's character. In each range element 0 is the low end and element 1 the high
 * end. More capacity is better but a longer refill is worse, so an upgrade adds to the one and
 * subtracts from the other, and a won level does the reverse.
 */
#include "game/level/incremental_controller.h"

#include <algorithm>
#include <utility>

#include "engine/scene/object.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"

namespace rimguard {
namespace {

constexpr float kAbovePreview = 0.85F;

}  // namespace

// Both bounds are included. Low must not be above high, because std::clamp is undefined then.
void IncrementalController::AddToFloat(std::string_view key, float amount, float low, float high) {
  saved().SetFloat(key, std::clamp(saved().GetFloat(key) + amount, low, high));
  saved().Save();
}

void IncrementalController::GainEnergyCapacity() {
  const std::vector<float>& range = tuning().minMaxEnergyCapacity;
  saved().SetFloat(key::kEnergyCapacity, std::min(saved().GetFloat(key::kEnergyCapacity) +
                                                      tuning().incrementalEnergyBarAmount,
                                                  range.at(1)));
  saved().Save();
  energyBar->SetEnergyBar();
  Celebrate("Combo", &energyCapacityUpgrade);
}

// An upgrade shortens the time, so only the low end needs a check: with a minimum of 2 and a step
// of 0.5, a saved 2.3 becomes 2 and not 1.8.
void IncrementalController::GainEnergyRefill() {
  const std::vector<float>& range = tuning().minMaxRefillTime;
  saved().SetFloat(key::kEnergyRefillTime, std::max(saved().GetFloat(key::kEnergyRefillTime) -
                                                        tuning().incrementalEnergyRefillAmount,
                                                    range.at(0)));
  saved().Save();
  energyBar->SetEnergyBar();
  Celebrate("StrongGesture", &energyRefillUpgrade);
}

// On the main menu there is no preview, and the sparkle goes to the player on the court.
void IncrementalController::GainPlayerHeight() {
  if (preview) {
    Celebrate("Jump");
  } else {
    Object& effect = heightUpgradeEffect.Spawn(world());
    effect.SetLayerOfTree(0);
    effect.SetPosition(level().player->object().position() + Vec3(0, kAbovePreview, 0));
  }
  level().SetPlayerHeight();
}

void IncrementalController::Celebrate(std::string_view move, const Template<Object>* own) {
  // The energy upgrades are saved before they get here, so without a preview only the show is
  // skipped.
  if (!preview) return;
  if (previewAnimator) previewAnimator->SetTrigger(move);
  // std::as_const gives both pointers one type, which the braced list needs to compile. A null
  // `own` or an empty template is skipped.
  for (const Template<Object>* effect : {own, &std::as_const(heightUpgradeEffect)}) {
    if (effect == nullptr || !*effect) continue;
    Object& spawned = effect->Spawn(world());
    spawned.SetLayerOfTree(preview->layer());
    spawned.SetPosition(preview->position() + Vec3(0, kAbovePreview, 0));
  }
}

void IncrementalController::HandleIncremental() {
  const std::vector<float>& capacity = tuning().minMaxEnergyCapacity;
  const std::vector<float>& refill = tuning().minMaxRefillTime;
  // The upper bound stretches to the saved value, so a capacity already above the range loses one
  // step instead of falling to the range's end: with a range of 1 to 5 and a step of 0.5, a saved
  // 7 becomes 6.5.
  AddToFloat(key::kEnergyCapacity, -tuning().energyBarCapacityDecreaseRateEachLevel, capacity.at(0),
             std::max(capacity.at(1), saved().GetFloat(key::kEnergyCapacity)));
  // The mirror case: a refill time already below the range grows by one step and is not lifted
  // straight to the low end.
  AddToFloat(key::kEnergyRefillTime, tuning().energyBarRefillIncreaseRateEachLevel,
             std::min(refill.at(0), saved().GetFloat(key::kEnergyRefillTime)), refill.at(1));
}

}  // namespace rimguard
