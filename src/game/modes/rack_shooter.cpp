/*
 * Plays one shot from rack to release as a timed sequence, with the modes built on it supplying
 * the waits and what to do with the result. The tap's grade decides the odds and the gems; the
 * flight then runs on its own while the shooter finishes his clip.
 */
#include "game/modes/rack_shooter.h"

#include "engine/render/virtual_camera.h"
#include "game/common/item_categories.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "game/modes/scene_takeover.h"

namespace rimguard {
namespace {

constexpr float kBarHeight = 2.5F;
constexpr float kBarScale = 0.5F;
constexpr float kBarYaw = 22.5F;
constexpr float kReferenceCameraYaw = 205;

}  // namespace

Animator& RackShooter::animator() const { return *player->rig->animator; }

Sequence RackShooter::Shoot(ShotWaits waits, Shot shot) {
  animator().SetBool("RightTurn", true);
  co_await Seconds(waits.reachRack);
  if (shot.rack) shot.rack->TakeFront();
  ball = ballTemplate.Spawn(world());
  ball->HoldIn(*player->rig->leftHand, BallController::kInLeftPalm);
  ball->ballHander = player->object();
  if (shot.ballKind) {
    ball->kind = *shot.ballKind;
    ball->ChangeBalls(EquippedItem(saved(), MainCategories::Ball));
  }
  animator().SetBool("LeftTurn", true);
  animator().SetBool("RightTurn", false);
  co_await Seconds(waits.turnBack);
  animator().SetBool("Shoot", true);
  co_await Seconds(waits.windUp);

  const float cameraYaw = EulerAngles(level().virtualCamera->object().rotation()).y;
  // The camera's follow point may be moved while `isShooting` is set, so its place is kept here
  // and put back at the end.
  const Vec3 follow = player->CameraFollow->localPosition();
  isShooting = true;
  co_await tap.Take(*this, shot.bar, player->object(),
                    {.localPose = {{0, kBarHeight, 0}},
                     .localScale = kBarScale,
                     .worldYaw = cameraYaw - kReferenceCameraYaw + kBarYaw,
                     .frozen = shot.frozen});
  const int grade = tap.decision;
  PlayGradeFeedback(*this, grade);
  // A roll at or above the bound goes in, so a higher bound means a harder shot.
  const bool make = random().Between(0, 99) >= kMakeBounds[grade][static_cast<int>(shot.kind)];
  // Not awaited, so the ball flies while the clip plays on. CountShot therefore hears the result
  // before the ball lands.
  Run(RewardedShooting(*this, ball, shot.kind, make, make ? kShotGems[grade] : 0));
  CountShot(make, shot);
  co_await Seconds(waits.followThrough);
  animator().SetBool("Shoot", false);
  animator().SetBool("LeftTurn", false);
  co_await Seconds(waits.settle);
  isShooting = false;
  player->CameraFollow->SetLocalPosition(follow);
}

}  // namespace rimguard
