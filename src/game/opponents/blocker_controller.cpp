/*
 * Drives an opponent who leaps on his spot, reaches for balls and shoves the player, or is knocked
 * down by him. TakeTurn repeats the leap; BlockAnimation starts a reach, during which
 * OnPhysicsStep leads the hand to the ball. OnTriggerEnter chooses between shove and fall, and a
 * fall runs through ResetBlocker back to Play. The flags isHit, isBlocking and EnemyKicked keep
 * these from overlapping.
 */
#include "game/opponents/blocker_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kJumpPower = 5.75F;
constexpr float kJumpSeconds = 2.3F;
constexpr float kRestSeconds = 1.5F;
constexpr float kShoveForce = 20000;
constexpr float kLyingSeconds = 3;
constexpr float kStandingUpSeconds = 1;
constexpr float kReadySeconds = 0.5F;
// How far his hand moves toward the ball in a step, and the plane it stays in.
constexpr float kReachStep = 0.05F;
constexpr float kPlaneOfPlay = -0.25F;

// He hangs at the top of his leap, between 0.475 and 0.525 of it.
float HangAtTheTop(float t) {
  // Joins the keys with straight lines: 0.1 lies half way to the key at 0.2 and gives 0.125. The
  // flat stretch is 0.05 of 2.3 s, about 0.12 s.
  struct Key {
    float t, value;
  };
  constexpr Key kKeys[] = {{0, 0},         {0.2F, 0.25F},  {0.475F, 0.5F},
                           {0.525F, 0.5F}, {0.75F, 0.75F}, {1, 1}};
  for (std::size_t i = 1; i < std::size(kKeys); ++i) {
    if (t <= kKeys[i].t) {
      const float f = (t - kKeys[i - 1].t) / (kKeys[i].t - kKeys[i - 1].t);
      return kKeys[i - 1].value + f * (kKeys[i].value - kKeys[i - 1].value);
    }
  }
  return 1;
}

}  // namespace

void BlockerController::OnStart() {
  Opponent::OnStart();
  Position = object().position();
  canFaul = false;
  // As a trigger the box reports the player's touch to OnTriggerEnter without stopping him.
  rig->box->trigger = true;
}

Sequence BlockerController::TakeTurn() {
  while (!isLevelFinished) {
    isJump = true;
    // Cleared at each take-off, so one leap and its rest allow a single contact.
    isHit = false;
    animator().SetTrigger("Jumping");
    animation.Kill();
    animation = JumpTo(object(), Position, kJumpPower, kJumpSeconds).Eased(HangAtTheTop);
    co_await Seconds(kJumpSeconds);

    animation.Kill();
    isJump = false;
    co_await Seconds(kRestSeconds);
  }
}

void BlockerController::BlockAnimation(BallController& nearBall) {
  if (isBlocking || isHit) return;
  isBlocking = true;
  animator().SetTrigger("Block");
  blockingSequence_.Stop();
  reachedBall_ = nearBall;
  blockingSequence_ = Run(Reach());
}

Sequence BlockerController::Reach() {
  // The trigger needs a frame to take effect; tested at once, the animator would not be in
  // "Blocking" yet and the reach would end immediately.
  co_await NextFrame();
  co_await Until([this] { return !animator().IsIn("Blocking"); });
  isBlocking = false;
  reachedBall_ = nullptr;
}

void BlockerController::OnPhysicsStep() {
  if (!isBlocking || !reachedBall_) return;
  Object& palm = hand();
  const Vec3 target = reachedBall_->object().position();
  const Vec3 toward = target - palm.position();
  const float length = glm::length(toward);
  // At a distance of 0.2 the hand covers a quarter of the way. Within 0.05 it goes straight to the
  // ball, which also avoids dividing by a length of zero.
  Vec3 next = palm.position() + (length > kReachStep ? toward * (kReachStep / length) : toward);
  next.z = kPlaneOfPlay;
  palm.SetPosition(next);
}

bool BlockerController::Touches(Vec3 point, float radius) const {
  constexpr float kHandRadius = 0.2F;
  constexpr float kHeadRadius = 0.35F;
  const auto near = [&](const Object& part, float size) {
    return glm::distance(point, part.position()) < radius + size;
  };
  return near(*rig->rightHand, kHandRadius) || near(*rig->leftHand, kHandRadius) ||
         near(*rig->head, kHeadRadius);
}

void BlockerController::Blocked(Vec3 /*blockPosition*/) {
  hub().Vibrate();
  level().BlockSound->Play();
  StopReaching();
}

void BlockerController::StopReaching() {
  blockingSequence_.Stop();
  isBlocking = false;
  reachedBall_ = nullptr;
}

void BlockerController::OnTriggerEnter(const Contact& contact) {
  PlayerController* player = PlayerController::TouchedIn(contact);
  if (player == nullptr || isHit) return;
  if (willPlayerHit) {
    if (!EnemyKicked) KnockDown();
    return;
  }
  // Set even if he cannot block, so the contact is used up either way.
  isHit = true;
  if (canBlock) Shove(*player, contact.other.object());
}

// A strong push away from him, which costs jump energy.
void BlockerController::Shove(PlayerController& player, const Object& limb) {
  animator().SetTrigger("Block");
  // Points from the limb to him, so its negative pushes the player off. Leaving z at 0 keeps the
  // push in the plane of play.
  const Vec3 away = Direction(object().position() - limb.position());
  player.rig->hips->AddForce(Vec3(-away.x, -away.y, 0) * kShoveForce);
  level().energyBar->UseEnergy(tuning().blockEnergyLoss);
}

void BlockerController::KnockDown() {
  isHit = true;
  EnemyKicked = true;
  // The reach and the leap both set positions, and would work against the physics once he is limp.
  StopReaching();
  StopMoving();
  rig->ragdoll->GoLimp();
  rig->box->SetEnabled(false);
  resetSequence_.Stop();
  resetSequence_ = Run(ResetBlocker());
}

// He lies on the court a while, then gets back up on his spot.
Sequence BlockerController::ResetBlocker() {
  co_await Seconds(kLyingSeconds);
  animator().SetTrigger("Reset");
  object().SetPose({Position, Rotation});
  rig->ragdoll->SetMode(Ragdoll::Mode::kKinematic);
  // The weight climbs from 0 to 1, so he is drawn into his pose gradually instead of snapping
  // upright.
  rig->ragdoll->pinWeight = 0;
  AnimateValue(object(), rig->ragdoll->pinWeight, 1, kStandingUpSeconds).Linear().InRealTime();
  co_await Seconds(kStandingUpSeconds);

  rig->ragdoll->Stiffen();
  // The box returns only once he stands, 4 s after the fall. isHit stays set until his next leap,
  // so a touch in the last half second does nothing.
  rig->box->SetEnabled(true);
  EnemyKicked = false;
  co_await Seconds(kReadySeconds);
  Play();
}

}  // namespace rimguard
