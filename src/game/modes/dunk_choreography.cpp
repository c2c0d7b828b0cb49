// The dunk itself: run-up, take-off, flight and slam, with a tap of the bar at each stage.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/render/virtual_camera.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/hoop.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_performer.h"
#include "game/modes/scene_takeover.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"

namespace rimguard {
namespace {

constexpr float kRunUpDelay = 2;
constexpr float kTakeOffX = -6.8F;
// The bar opens 1 second into the run and its window is 0.25 seconds of game time, so the window
// closes as he reaches the take-off spot: 1 + 0.25 = 1.25.
constexpr float kRunSeconds = 1.25F;
// The waits and the two tap windows of a plain move add up to this, counted from the leap: 0.45 +
// 0.25 + 0.75 + 0.25 = 1.7. A longer wait in `TakeOff` needs a shorter one in `WaitForFinalTap`,
// or the last window outlasts the flight.
constexpr float kFlightSeconds = 1.7F;
constexpr Vec3 kOnSeeSaw{-5.6F, 0.37F, -0.25F};
constexpr Vec3 kOnSeeSawTurn{-12, 270, 0};
constexpr Vec3 kAnimalLanding{-9.75F, 0.5F, -0.25F};
constexpr Vec3 kAnimalLandingTurn{-12.5F, 90, 0};
constexpr Vec3 kPlankUp{257, 0, 0};
constexpr Vec3 kOffTheBoard{-14.1F, 6.8F, 0};
constexpr Vec3 kBackFromBoard{-13, 6.2F, 0};
constexpr Vec3 kInOtherHand{-0.09F, 0.3F, 0.18F};
constexpr Vec3 kInBasket{-13.5F, 5.45F, -0.18F};
constexpr float kBlockerLeap = 3.5F;
constexpr float kBarHeight = 2.5F;
// The bar faces the camera, a little turned.
constexpr float kBarYaw = 112.5F;
constexpr float kReferenceCameraYaw = 205;
constexpr float kSlamTorque = 10000;
// How far a hand on the rim may turn about its grip.
constexpr float kGripDegrees = 50;

}  // namespace

Sequence DunkPerformer::TakeTap() {
  const float cameraYaw = EulerAngles(level().virtualCamera->object().rotation()).y;
  // The bar hangs above the player and moves with him, and its yaw follows the camera's: at the
  // reference 205 it is 112.5, at 215 it is 122.5. `frozen` stays false, so a window without a tap
  // runs out and grades as a miss.
  TimingTap::Placing placing{
      .localPose = {{0, kBarHeight, 0}, Yaw(cameraYaw - kReferenceCameraYaw + kBarYaw)}};
  co_await tap.Take(*this, dunkingBar, player->object(), placing);
  Graded(tap.decision);
}

Sequence DunkPerformer::StartPlaying() {
  OnRunUpBegins();
  co_await Seconds(kRunUpDelay);
  Object& root = player->object();
  animator().SetBool("Run", true);
  if (move().runUp == RunUp::kOntoSeeSaw) {
    movementTween = MoveTo(root, kOnSeeSaw, 1.4F).Linear();
    rotationTween = RotateTo(root, Euler(kOnSeeSawTurn), 1.4F).Linear();
    co_await Seconds(0.4F);
    animator().SetBool("Jump", true);
    co_await Seconds(0.65F);
  } else {
    movementTween = MoveX(root, kTakeOffX, kRunSeconds).Linear();
    if (move().runUp == RunUp::kOffTheBackboard) {
      co_await Seconds(0.5F);
      animator().SetBool("Dunk5", true);
      co_await Seconds(0.5F);
    } else if (move().runUp == RunUp::kGroundPass && IsContest()) {
      co_await Seconds(0.3F);
      Passer->animator->SetTrigger("Throw Ball");
      co_await Seconds(0.7F);
    } else {
      co_await Seconds(1);
    }
  }
  co_await TakeTap();
  // A miss at any stage ends the dunk there: the method returns and the next stage is not awaited.
  if (tap.decision == kRed) {
    MissRunUp();
    co_return;
  }
  co_await Jumping();
}

Sequence DunkPerformer::Jumping() {
  const bool blockerLeaps = Blocker && move().props == DunkProps::kBlocker;
  if (blockerLeaps) {
    Object& blocker = Blocker->object();
    blockerTween =
        JumpTo(blocker, blocker.position() + Vec3(0, kBlockerLeap, 0), 1, kFlightSeconds).Linear();
    Blocker->animator->SetTrigger("Jumping");
  }
  co_await TakeOff();
  // Only the off-the-backboard move outside the contest goes without this tap, and so without
  // `HandleFirstJumpAfter`; its defender falls by a timer set in `TakeOff`.
  const bool tapsTakeOff = move().runUp != RunUp::kOffTheBackboard || IsContest();
  if (tapsTakeOff) {
    co_await TakeTap();
    if (tap.decision == kRed) {
      MissTakeOff();
      co_return;
    }
    HandleFirstJumpAfter();
  }
  co_await WaitForFinalTap();
  co_await TakeTap();
  if (tap.decision == kRed) {
    MissFinal();
    co_return;
  }
  // The level may have ended while the bar was open, and then no slam follows.
  if (!level().isGameOver) co_await Dunking();
}

// Leaves the ground, and waits for the moment of the take-off tap.
Sequence DunkPerformer::TakeOff() {
  Object& root = player->object();
  Object& ballObject = ball->object();
  if (move().runUp == RunUp::kOntoSeeSaw) {
    animator().SetTrigger("Reset");
    animator().SetBool("Jump", false);
    animator().SetBool("Run", false);
    BovandirObject->jumping = true;
    co_await Seconds(0.45F);
    Object& animal = BovandirObject->object();
    MoveTo(animal, kAnimalLanding, 0.7F).Linear().OnPhysicsStep();
    RotateTo(animal, Euler(kAnimalLandingTurn), 0.7F).Linear().OnPhysicsStep();
    BovandirObject->jumping = false;
    // Runs alongside instead of being awaited, so that the bar opens on time. Counted from here,
    // the tap window lasts from 0.45 to 0.7 seconds, the plank starts to tip at 0.65 and the
    // animal lands at 0.7.
    Run(RotateSeeSaw());
    co_await Seconds(0.45F);
    // The player has not leapt yet: on the see-saw his leap waits for the tap and starts in
    // `HandleFirstJumpAfter`.
    co_return;
  }
  if (!move().takeOff.empty()) animator().SetBool(move().takeOff, true);
  movementTween = JumpTo(root, move().target, move().power, kFlightSeconds).Linear();
  if (move().turn) rotationTween = RotateTo(root, Euler(*move().turn), kFlightSeconds).Linear();
  if (move().switchesHands) ball->HoldIn(*player->rig->leftHand, kInOtherHand);
  if (move().runUp == RunUp::kOffTheBackboard) {
    ballObject.Detach();
    JumpTo(ballObject, kOffTheBoard, 2.25F, 1.15F).Linear();
    // The dunk level takes no tap for this take-off, and so waits for none: the defender gives
    // up on his own.
    if (!IsContest()) {
      After(0.7F, [this] {
        GoLimp(*Blocker);
        blockerTween.Kill();
      });
      co_return;
    }
  }
  if (move().props == DunkProps::kCar) {
    co_await Seconds(0.2F);
    Passer->animator->SetTrigger("Pass");
    // The ball is on its way to his hands as the bar opens.
    ballObject.Detach();
    // He flies on while the ball is on its way, so it is aimed ahead of where his hand is now. Its
    // 0.5 seconds cover the 0.25 of the wait below and the 0.25 of the tap window, so it arrives
    // as `HandleFirstJumpAfter` catches it.
    MoveTo(ballObject, playerHand->position() + Vec3(-1.2F, 0.6F, 0), 0.5F);
    co_await Seconds(0.25F);
  } else if (move().props == DunkProps::kGroundPasser) {
    co_await Seconds(0.2F);
    ballObject.Detach();
    MoveY(ballObject, ballObject.position().y + 0.5F, 0.15F).Linear().OnPhysicsStep();
    co_await Seconds(0.15F);
    MoveTo(ballObject, {-10.6F, 5.75F, -0.5F}, 0.5F).Linear().OnPhysicsStep();
    co_await Seconds(0.25F);
  } else {
    // In the contest the turning moves and "FromBelly" open this bar 0.25 seconds later; their own
    // branches in `WaitForFinalTap` wait 0.5 instead of 0.75 to make up for it.
    co_await Seconds(IsContest() && (move().turn || move().name == "FromBelly") ? 0.7F : 0.45F);
  }
}

Sequence DunkPerformer::RotateSeeSaw() {
  co_await Seconds(0.65F);
  RotateLocalTo(*SeeSaw->plank, Euler(kPlankUp), 0.15F);
}

void DunkPerformer::HandleFirstJumpAfter() {
  if (Passer) {
    CatchBall();
  } else if (move().runUp == RunUp::kOntoSeeSaw) {
    Object& root = player->object();
    animator().SetBool("Dunk0", true);
    // The see-saw's flight is counted from here, after the tap: the 1.45 seconds in
    // `WaitForFinalTap` and the last window's 0.25 make up its 1.7.
    movementTween = JumpTo(root, kDunkTarget, move().power, kFlightSeconds).Linear();
    rotationTween = RotateTo(root, Euler({0, 270, 0}), 1).Linear();
  } else if (Blocker) {
    GoLimp(*Blocker);
    blockerTween.Kill();
  }
}

Sequence DunkPerformer::WaitForFinalTap() {
  if (move().runUp == RunUp::kOffTheBackboard) {
    co_await Seconds(0.45F);
    // In the contest, for a move without a turn, the ball reaches the board just now: 0.45 + 0.25
    // + 0.45 = 1.15. The way back takes 0.55, which is the 0.3 below and the last window's 0.25.
    JumpTo(ball->object(), kBackFromBoard, 0.5F, 0.55F).Linear();
    co_await Seconds(0.3F);
  } else if (move().switchesHands) {
    co_await Seconds(0.5F);
    CatchBall();
    co_await Seconds(0.25F);
  } else if (move().runUp == RunUp::kOntoSeeSaw) {
    co_await Seconds(1.45F);
  } else if (IsContest() && move().name == "FromBelly") {
    ball->HoldIn(*player->rig->leftHand);
    co_await Seconds(0.5F);
  } else if (IsContest() && (move().turn || move().props == DunkProps::kGroundPasser)) {
    co_await Seconds(move().turn ? 0.5F : 0.45F);
  } else {
    co_await Seconds(0.75F);
  }
}

Sequence DunkPerformer::Dunking() {
  // This ball has been flying on its own since the take-off, so it goes to the player before it is
  // sent into the basket.
  if (move().runUp == RunUp::kOffTheBackboard) CatchBall();
  level().DunkSound->Play();
  level().WinSound->Play();
  Object& ballObject = ball->object();
  ballObject.Detach();
  MoveTo(ballObject, kInBasket, 0.05F).Linear();
  // In the contest he may stay hanging on the rim through the votes.
  const bool hangs = IsContest() && move().hangingArms > 0;
  if (IsContest()) StopMoves();
  if (hangs) {
    HangOnRim();
  } else {
    ReleasePlayer(*this);
    player->rig->hips->constraints = stance::kTumbling;
    player->rig->hips->AddRelativeTorque(Vec3(kSlamTorque));
  }
  player->isHit = true;
  // As long as the ball's way to the basket; dropped any sooner, it would fall before it got
  // there.
  co_await Seconds(0.05F);

  if (!hangs) {
    animator().SetTrigger("Reset");
    animator().SetBool("Run", false);
    for (const std::string_view name : kDunkBools) animator().SetBool(name, false);
  }
  ball->Drop();
  quests().SetMadeDunkCount();
  OnSlam();
  co_await Seconds(1.5F);
  co_await Completed();
}

// Limp, held to the rim by the hand that dunked, or by both, as a ragdoll can swing there.
void DunkPerformer::HangOnRim() {
  const Hoop& hoop = *level().ActiveHoop;
  const Vec3 hand = player->rig->rightHand->position();
  // A hoop can have several baskets, and he hangs on the one nearest his right hand. There must be
  // at least one, as the result is dereferenced at once.
  const Basket& basket = *std::min_element(
      hoop.baskets.begin(), hoop.baskets.end(), [&](const Basket& a, const Basket& b) {
        return glm::distance(a.rim->position(), hand) < glm::distance(b.rim->position(), hand);
      });
  // The body hangs right at the rim, whose colliders would otherwise push against it.
  for (const Ref<Collider>& collider : basket.rimColliders) collider->SetEnabled(false);
  const std::array<Ref<RigidBody>, 2> hands = {player->rig->rightHandBody,
                                               player->rig->leftHandBody};
  // The right hand comes first, so one hanging arm means the right alone. The cap of 2 keeps the
  // index inside `hands`.
  for (int arm = 0; arm < std::min(move().hangingArms, 2); ++arm) {
    Joint& grip = basket.rim->Add<Joint>();
    grip.limit = kGripDegrees;
    grip.Connect(*hands[arm]);
  }
  // He is let go only after the grips are joined, so the rim already holds him when he turns limp.
  ReleasePlayer(*this);
  player->rig->hips->constraints = stance::kTumbling;
}

}  // namespace rimguard
