/*
 * Watches for two separate things: the level being completed, which sets off the cheer once, and
 * the first touch of the ground, which takes the figure out of the physics.
 */
#include "game/opponents/jumper_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/common/tags.h"
#include "game/level/game_controller.h"

namespace rimguard {

void JumperController::OnUpdate() {
  if (levelCompleted_ || !level().isLevelCompleted) return;
  // The level stays completed, so without this latch the trigger would be set again on every
  // update.
  levelCompleted_ = true;
  if (animator) animator->SetTrigger("Win");
}

// Once down, he stays put and stops nothing.
void JumperController::OnCollisionEnter(const Contact& contact) {
  if (contact.other.object().tag != tag::kGround) return;
  object().SetLayer(0);
  if (auto* capsule = object().Get<Collider>()) capsule->trigger = true;
  if (auto* body = object().Get<RigidBody>()) {
    // A trigger collider no longer rests on the ground, so the body has to be held in place here.
    body->kinematic = true;
    body->constraints = freeze::kPosition | freeze::kRotation;
  }
}

}  // namespace rimguard
