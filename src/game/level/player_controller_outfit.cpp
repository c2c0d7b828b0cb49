#include <utility>

#include "game/common/item_categories.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kFeverGrowthSeconds = 0.5F;
constexpr float kFeverFlareSeconds = 2.5F;

}  // namespace

void PlayerController::WearSavedOutfit() {
  ChangeShoes(saved().Int(key::kLastSelectedOwnedSneaker));
  ChangeHat(saved().Int(key::kLastSelectedOwnedHat));
  ChangeSleeve(saved().Int(key::kLastSelectedOwnedSleeve));
  ChangeBag(saved().Int(key::kLastSelectedOwnedBag));
}

void PlayerController::ChangeShoes(int selection) {
  if (IsItemCode(ItemCategory::kSneaker, selection)) rig->outfit->SetSneakers(selection);
}

void PlayerController::ChangeHat(int selection) {
  if (IsItemCode(ItemCategory::kHat, selection)) rig->outfit->SetHat(selection);
}

void PlayerController::ChangeSleeve(int selection) {
  if (IsItemCode(ItemCategory::kSleeve, selection)) rig->outfit->SetSleeve(selection);
}

void PlayerController::ChangeBag(int selection) {
  if (IsItemCode(ItemCategory::kBag, selection)) rig->outfit->SetBag(selection);
}

void PlayerController::OfferFeverMode() {
  if (level().isTutorial) return;
  const bool videosReady = tuning().showRewardedButtonsBeforeAdsLoaded || game().rewardedVideosLoaded;
  if (videosReady && !isFever && !hub().IsHoopPromptLevel()) {
    hub().ActivateFeverModeButtons();
  } else {
    hub().DeactivateFeverModeButtons();
  }
}

void PlayerController::ActivateFeverMode() {
  if (std::exchange(isFever, true)) return;
  quests().SetUsedFeverModeCount();

  feverParticleObject_ = feverParticle.SpawnAt(world(), hipsPosition());
  feverParticleObject_->SetScale(object().localScale());
  feverParticleObject_->DestroyAfter(kFeverFlareSeconds);

  rig->outfit->SetFever(true);
  GrowTo(object().localScale().x * kFeverGrowth, kFeverGrowthSeconds);
}

}  // namespace rimguard
