/*
 * Drives the defender's body through jumping, falling, getting up and blocking. A jump pushes the
 * hips and switches off the lift that holds him upright; a landing, or lying still for too long,
 * leads to GetUp, which switches it on again. While he blocks, `ball_` is set and each physics
 * step pulls his right hand towards it, until the animation ends or the ball is blocked.
 */
#include "game/level/player_controller.h"

#include <utility>

#include "engine/physics/contact.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/ball_controller.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr Vec2 kJumpForce{21000, 31000};
constexpr Vec2 kWeakJumpForce{2100, 3100};
// Touching the ground any slower is no landing: it also happens on the way up.
constexpr float kLandingSpeed = 1;
constexpr float kRightingSeconds = 0.5F;
constexpr float kStuckSeconds = 0.6F;
// The z of the plane in which he reaches for the ball.
constexpr float kPlaneOfPlay = -0.25F;

}  // namespace

// Layer and tag must both match before the parents are searched, so other things on the player's
// layer are ignored.
PlayerController* PlayerController::TouchedIn(const Contact& contact) {
  const Object& limb = contact.other.object();
  if (limb.layer() != layer::kPlayer || limb.tag != tag::kPlayer) return nullptr;
  return limb.GetInParents<PlayerController>();
}

void PlayerController::OnCreate() { WearSavedOutfit(); }

void PlayerController::OnStart() {
  if (level().type().attack == Attack::kShots) TakeShotRack();
  // Reset returns to this pose, and GrowOnTheSpot takes its height from it.
  start_ = object().pose();
  OfferFeverMode();
}

void PlayerController::Jump(Vec2 direction) {
  if (isDunking) return;
  // The forces are per axis: a strong jump along (0.6, 0.8) pushes with (12600, 24800), a weak one
  // with a tenth of that. PayForJump spends energy, so it must come after the dunk check, or a
  // refused jump would cost some.
  const Vec2 force = PayForJump() ? kJumpForce : kWeakJumpForce;
  rig->hips->AddForce(Vec3(direction * force, 0));
  rig->animator->SetTrigger("Jumping");
  rig->lift->force = Vec3(0);
  isJump = true;
  secondsAtRest_ = 0;
}

// Returns whether there was energy for a strong jump.
bool PlayerController::PayForJump() {
  if (!level().usesEnergy()) return true;
  if (!level().energyBar->allowsStrongJump()) {
    hub().Vibrate();
    return false;
  }
  level().energyBar->UseEnergy(tuning().jumpEnergyLoss);
  return true;
}

void PlayerController::CollidedWithGround() {
  // The velocity at impact is what counts: -3 is a landing, while -0.8 or an upward 2 is not.
  const bool falling = rig->hips->impactVelocity().y < -kLandingSpeed;
  if ((isJump || isHit) && !level().faulGiven && falling) GetUp();
}

void PlayerController::GetUp() {
  // Only a tumble changed his stance, so a plain jump skips the turn upright.
  if (std::exchange(isHit, false)) {
    TurnUpright(level().isTutorial ? stance::kOnTheSpot : stance::kUpright);
  }
  isJump = false;
  rig->lift->force = CharacterRig::kStandingLift;
  rig->animator->SetTrigger("Land");
}

// A slide along the floor, or a fall broken by someone's body, has no landing to get up from.
void PlayerController::GetUpIfStuck() {
  const bool down = (isJump || isHit) && !isDunking && !level().faulGiven &&
                    level().bonusMode == BonusMode::kNone;
  const bool atRest = std::abs(rig->hips->velocity().y) < kLandingSpeed;
  // The time must build up without a break, because vertical speed is also small for a moment at
  // the top of a jump. Any faster movement sets it back to zero.
  secondsAtRest_ = down && atRest ? secondsAtRest_ + clock().physicsStep() : 0;
  if (secondsAtRest_ > kStuckSeconds) GetUp();
}

void PlayerController::TurnUpright(int hipsConstraints) {
  rig->hips->constraints = hipsConstraints;
  // Ends a turn still under way, so that two tweens do not pull at the same hips.
  righting_.Kill();
  righting_ =
      RotateLocalTo(rig->hips->object(), Euler(CharacterRig::kUprightHips), kRightingSeconds)
          .Linear();
}

void PlayerController::Tumble(int hipsConstraints) {
  isHit = true;
  rig->hips->constraints = hipsConstraints;
}

void PlayerController::Reset() {
  rig->animator->SetTrigger("Reset");
  object().SetPose(start_);
  // The ragdoll snaps to the pose, so the root has to be back at the start first.
  rig->ragdoll->SnapToPose();
  isHit = false;
  isJump = false;
  TurnUpright(stance::kUpright);
  rig->lift->force = CharacterRig::kStandingLift;
  level().SetCanDraw(true);
  level().StartAgain();
}

void PlayerController::BlockAnimation(BallController& nearBall) {
  // The first ball keeps his attention: further calls do nothing until StopTracking clears the
  // flag.
  if (std::exchange(isBlocking, true)) return;
  ball_ = nearBall;
  rig->animator->SetTrigger("Block");
  tracking_ = Run(TrackBall());
}

Sequence PlayerController::TrackBall() {
  co_await Until([this] { return !rig->animator->IsIn("Blocking"); });
  StopTracking();
}

void PlayerController::StopTracking() {
  tracking_.Stop();
  isBlocking = false;
  ball_ = nullptr;
}

void PlayerController::Blocked(Vec3 blockPosition) {
  level().Block(blockPosition);
  StopTracking();
}

void PlayerController::LevelCompleted() {
  // The index lags the saved level by two, so a saved level of 2 gives index 0 and 3 gives index
  // 1.
  const int win = Cycling(tuning().animationOrder_Version_1_77, saved().level() - 2);
  rig->animator->SetTrigger(fmt::format("Win{}", win));
}

void PlayerController::OnPhysicsStep() {
  GetUpIfStuck();
  if (!ball_) return;
  const Vec3 target = ball_->object().position();
  // The hand follows the ball in x and y only; z is held in the plane of play.
  rig->ragdoll->Reach(*rig->rightHandBody, {target.x, target.y, kPlaneOfPlay});
}

// Ahead of the sequences, so that a mode which follows something else has the last word.
void PlayerController::OnUpdate() { CameraFollow->SetPosition(hipsPosition()); }

void PlayerController::OnLateUpdate() {
  if (feverParticleObject_) feverParticleObject_->SetPosition(rig->chest->object().position());
}

}  // namespace rimguard
