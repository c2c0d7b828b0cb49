/*
 * Presents one shot offer while its panel is enabled. Opening spawns the miniature, shows its
 * camera's target in the preview and takes the spot from the saved rotation index; closing removes
 * the miniature and advances that index. A set shootAnimationObject marks an offer as open, so
 * once either way out has cleared it, the other does nothing.
 */
#include "game/modes/shoot_level_panel_controller.h"

#include "game/modes/dunk_level_panel_controller.h"
#include "game/modes/shooting_spots.h"

namespace rimguard {

void ShootLevelPanelController::OnEnable() {
  shootAnimationObject = ShootAnimation.Spawn(world());
  preview->texture = shootAnimationObject->camera->target;
  const std::vector<std::string>& spots = tuning().shotAnimationOrder;
  // The tuned list can be shorter than the saved index: index 5 in a list of 4 starts again at 0.
  if (saved().GetInt(key::kShotAnimationIndex) >= std::ssize(spots)) {
    saved().SetInt(key::kShotAnimationIndex, 0);
    saved().Save();
  }
  ShotSelection = spots[saved().GetInt(key::kShotAnimationIndex)];
  if (const ShootingSpot* spot = FindShootingSpot(ShotSelection)) {
    promptText->text = std::string(spot->prompt);
  }
  const int level = saved().level();
  analytics().Event("shot_level_prompt", tuning().dunkModeOrder == "Start" ? level : level - 1);
  restartButton->Hide();
  Run(ActivateRestartButton(restartButton, tuning().noThanksButtonDelay));
}

void ShootLevelPanelController::OnDisable() {
  if (!shootAnimationObject) return;
  RemoveAnimation();
  AdvanceOfferRotation(*this, key::kShotAnimationIndex,
                       static_cast<int>(tuning().shotAnimationOrder.size()));
}

// With the scene: the miniature goes, and the offers stay where they were.
void ShootLevelPanelController::OnDestroy() {
  if (shootAnimationObject) RemoveAnimation();
}

void ShootLevelPanelController::RemoveAnimation() {
  // The preview lets go of the target before the camera that draws it is destroyed.
  preview->texture = nullptr;
  shootAnimationObject->object().Hide();
  shootAnimationObject->object().Destroy();
  shootAnimationObject = nullptr;
}

}  // namespace rimguard
