/*
 * Dresses the player and runs his fever mode. The saved outfit goes through the same Change
 * methods that a pickup uses for a trial, so both get the same check of the item code. Fever mode
 * is first offered through the hub's buttons; once activated, it spawns a flare, switches the
 * outfit's look and makes the whole body grow.
 */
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
  ChangeShoes(EquippedItem(saved(), MainCategories::Sneaker));
  ChangeHat(EquippedItem(saved(), MainCategories::Hat));
  ChangeSleeve(EquippedItem(saved(), MainCategories::Sleeve));
  ChangeBag(EquippedItem(saved(), MainCategories::Bag));
}

void PlayerController::ChangeShoes(int selection) {
  if (Category(MainCategories::Sneaker).Has(selection)) rig->outfit->SetSneakers(selection);
}

void PlayerController::ChangeHat(int selection) {
  if (Category(MainCategories::Hat).Has(selection)) rig->outfit->SetHat(selection);
}

void PlayerController::ChangeSleeve(int selection) {
  if (Category(MainCategories::Sleeve).Has(selection)) rig->outfit->SetSleeve(selection);
}

void PlayerController::ChangeBag(int selection) {
  if (Category(MainCategories::Bag).Has(selection)) rig->outfit->SetBag(selection);
}

void PlayerController::OfferFeverMode() {
  // The tutorial leaves the buttons as they are, neither switched on nor off.
  if (level().isTutorial) return;
  const bool videosReady =
      tuning().showRewardedButtonsBeforeAdsLoaded || game().rewardedVideosLoaded;
  if (videosReady && !isFever && !hub().IsHoopPromptLevel()) {
    hub().ActivateFeverModeButtons();
  } else {
    hub().DeactivateFeverModeButtons();
  }
}

void PlayerController::ActivateFeverMode() {
  // Works once: a second call would count the quest again and multiply the scale a second time.
  // Reset does not clear the flag.
  if (std::exchange(isFever, true)) return;
  quests().SetUsedFeverModeCount();

  feverParticleObject_ = feverParticle.SpawnAt(world(), hipsPosition());
  // The flare takes his size before the growth starts. OnLateUpdate keeps it at his chest.
  feverParticleObject_->SetScale(object().localScale());
  feverParticleObject_->DestroyAfter(kFeverFlareSeconds);

  rig->outfit->SetFever(true);
  GrowOnTheSpot();
}

// His body strays from his root, and would be swept further out as the root grows.
void PlayerController::GrowOnTheSpot() {
  Object& hips = rig->hips->object();
  const Pose pose = hips.pose();
  // The root moves under the hips, and then the hips go back to where they were. With the root at
  // x 2 and the hips at 5, growing by 1.5 would push the hips to 6.5; with the root at 5 too, they
  // stay. The height comes from the start pose, since the hips are above the root's level.
  object().SetPosition({pose.position.x, start_.position.y, pose.position.z});
  hips.SetPose(pose);
  ScaleTo(object(), object().localScale() * kFeverGrowth, kFeverGrowthSeconds);
}

}  // namespace rimguard
