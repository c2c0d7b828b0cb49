/*
 * Plays a miniature jump shot over and over for as long as the component lives. OnStart records
 * the hand, the poses and the ball's scale as the scene has them, then starts the endless
 * sequence. Each pass ends in Reset, which puts those records back, so every shot starts from the
 * same state.
 */
#include "game/modes/shoot_animation.h"

#include "game/level/ball_controller.h"

namespace rimguard {
namespace {

// In the miniature's own space.
constexpr Vec3 kInBasket{-0.75F, 1.5F, -4.95F};
constexpr float kFlightHeight = 1.2F;
constexpr float kFlightSeconds = 1.2F;
constexpr Vec3 kBackspin{-170, 0, 0};
constexpr float kNetDrop = 0.55F;

}  // namespace

void ShootAnimation::OnStart() {
  leftHand_ = ball->object().parent();
  playerPose_ = player->object().localPose();
  ballPose_ = ball->object().localPose();
  ballScale_ = ball->object().localScale();
  Run(PlayAnimation());
}

void ShootAnimation::Reset() {
  movementTween_.Kill();
  Object& ballObject = ball->object();
  // The parent comes first: the recorded pose is relative to the hand and would mean another place
  // under the miniature.
  ballObject.SetParent(*leftHand_, Object::Keep::kLocalPose);
  ballObject.SetLocalPose(ballPose_);
  ballObject.SetLocalScale(ballScale_);
  player->object().SetLocalPose(playerPose_);
}

Sequence ShootAnimation::PlayAnimation() {
  Animator& animator = *player->animator;
  Object& ballObject = ball->object();
  while (true) {
    co_await Seconds(0.2F);
    animator.SetBool("Shoot", true);
    co_await Seconds(1.1F);
    ballObject.SetParent(object());
    movementTween_ = JumpLocalTo(ballObject, kInBasket, kFlightHeight, kFlightSeconds).Linear();
    RotateLocalTo(ballObject, Euler(kBackspin), kFlightSeconds).Linear();
    co_await Seconds(kFlightSeconds);
    // Through the net and down to the floor.
    movementTween_ =
        MoveLocalTo(ballObject, kInBasket - Vec3(0, kNetDrop * 3, 0), 0.6F).Eased(ease::InQuad);
    animator.SetBool("Shoot", false);
    co_await Seconds(1.5F);
    Reset();
  }
}

}  // namespace rimguard
