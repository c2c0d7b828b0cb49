/*
 * Turns contacts with the player's body into landings, a push off the rim and wall flashes. Each
 * handler asks PlayerController::TouchedIn for the player and ignores a contact that yields none.
 * The rim's push lives in the rig's lift force, which outlasts the contact and so has to be
 * cleared.
 */
#include "game/level/court_props.h"

#include "engine/physics/contact.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kAboveRim = 5.75F;
constexpr Vec3 kRimHold{-100, 700, 0};
constexpr float kWallFadeSeconds = 0.75F;

}  // namespace

void GroundController::OnCollisionEnter(const Contact& contact) {
  PlayerController* player = PlayerController::TouchedIn(contact);
  if (player == nullptr) return;
  // Read before CollidedWithGround, so that dust rises only from the contact that ends a jump.
  const bool wasInTheAir = player->isJump;
  player->CollidedWithGround();
  if (wasInTheAir && !player->isJump) landingDust.SpawnAt(world(), contact.point);
}

bool RimController::Holds(const PlayerController& player) const {
  // 5.75 lies 0.3 above the height of kHoopPoint.
  return player.rig->chest->object().position().y > kAboveRim && !level().isTutorial &&
         !player.isDunking;
}

void RimController::OnCollisionEnter(const Contact& contact) {
  PlayerController* player = PlayerController::TouchedIn(contact);
  if (player != nullptr && Holds(*player)) player->Tumble();
}

void RimController::OnCollisionStay(const Contact& contact) {
  if (PlayerController* player = PlayerController::TouchedIn(contact)) {
    player->rig->lift->force = Holds(*player) ? kRimHold : Vec3(0);
  }
}

// Also when he has slipped below the rim meanwhile: the hold would carry him off into the sky.
void RimController::OnCollisionExit(const Contact& contact) {
  PlayerController* player = PlayerController::TouchedIn(contact);
  // Comparing with the exact hold leaves any other lift force alone.
  if (player != nullptr && player->rig->lift->force == kRimHold) player->rig->lift->force = Vec3(0);
}

void WallController::OnCollisionEnter(const Contact& contact) {
  // While a fade runs, further contacts neither vibrate nor restart the flash.
  if (fading_.running() || PlayerController::TouchedIn(contact) == nullptr) return;
  hub().VibratePeek();
  float& opacity = meshRenderer->material.opacity;
  opacity = collisionOpacity;
  fading_ = AnimateValue(meshRenderer->object(), opacity, 0, kWallFadeSeconds).Linear();
}

}  // namespace rimguard
