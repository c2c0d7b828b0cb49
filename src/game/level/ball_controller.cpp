#include "game/level/ball_controller.h"

#include <cmath>
#include <utility>

#include "engine/physics/contact.h"
#include "game/common/item_categories.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/opponent.h"

namespace rimguard {
namespace {

constexpr int kHalloweenSkin = 10;

constexpr float kWindUpSeconds = 1.1F;
constexpr float kFlightSeconds = 1.8F;
constexpr float kShotArcHeight = 3;
constexpr Vec3 kBackspin{-720, 0, 0};

// The player reaches for a ball this near his hips, if he is in the air or it is by his hand.
constexpr float kNoticeDistance = 10;
constexpr float kHandReach = 2;

constexpr float kSwatForce = 900;
constexpr float kBodyBlockForce = 600;
constexpr float kDunkBlockForce = 500;
constexpr float kFeverEffectSeconds = 2;

}  // namespace

void BallController::OnStart() {
  if (!skinChosen_) ChangeBalls(EquippedItem(saved(), MainCategories::Ball));
}

void BallController::ChangeBalls(int selection) {
  skinChosen_ = true;
  if (InScene(Scene::kHalloween)) selection = kHalloweenSkin;
  dress(kind, Category(MainCategories::Ball).Has(selection) ? selection : 0);
}

void BallController::HoldIn(Object& hand, Vec3 localPosition, float worldScale) {
  rb->kinematic = true;
  sphereCollider->trigger = true;
  object().SetParent(hand);
  object().SetLocalPose({localPosition});
  object().SetScale(worldScale);
}

void BallController::Drop() {
  object().Detach();
  rb->kinematic = false;
  sphereCollider->trigger = false;
}

void BallController::Deflect(Vec3 force) {
  StopShooting();
  isBlocked = true;
  Drop();
  rb->AddForce(force);
}

void BallController::Shooting(std::function<void()> onRelease) {
  shot_ = Run(WindUpAndShoot(std::move(onRelease)));
}

void BallController::ThrowAtHoop(float arcHeight) { shot_ = Run(FlyToHoop(arcHeight)); }

void BallController::StopShooting() {
  shot_.Stop();
  shooting.Kill();
  spin_.Kill();
}

Sequence BallController::WindUpAndShoot(std::function<void()> onRelease) {
  co_await Seconds(kWindUpSeconds);
  onRelease();
  co_await FlyToHoop(kShotArcHeight);
}

Sequence BallController::FlyToHoop(float arcHeight) {
  isShooting = true;
  sphereCollider->trigger = false;
  object().Detach();
  shooting = JumpTo(object(), kHoopPoint, arcHeight, kFlightSeconds).Linear();
  spin_ = RotateBy(object(), kBackspin, kFlightSeconds).Linear();
  co_await Seconds(kFlightSeconds);

  Drop();
  isScore = true;
  level().Basket();
}

void BallController::OnUpdate() {
  if (!canBeBlocked() || level().faulGiven) return;
  PlayerController& player = *level().player;
  const Vec3 position = object().position();
  const Vec3 fromHand = glm::abs(position - player.rig->rightHand->position());
  const bool byHand = fromHand.x < kHandReach && fromHand.y < kHandReach;
  if (glm::distance(position, player.hipsPosition()) < kNoticeDistance &&
      (player.isJump || byHand)) {
    player.BlockAnimation(*this);
  }
}

void BallController::OnCollisionEnter(const Contact& contact) {
  if (!canBeBlocked() || InScene(Scene::kShotLevel)) return;
  if (PlayerController* player = PlayerController::TouchedIn(contact)) {
    BlockShot(*player, contact.other.object());
    return;
  }
  auto* other = contact.other.object().Get<BallController>();
  if (other != nullptr && other->isShooting && !InScene(Scene::kHalloween)) {
    Deflect(Vec3(0));
    other->Deflect(Vec3(0));
  }
}

void BallController::OnTriggerEnter(const Contact& contact) {
  if (!canBeBlocked() || InScene(Scene::kShotLevel)) return;
  if (PlayerController* player = PlayerController::TouchedIn(contact)) {
    BlockDunk(*player, contact.other.object());
  }
}

void BallController::BlockShot(PlayerController& player, const Object& limb) {
  const bool swatted = player.isBlocking && &limb == &player.rig->rightHandBody->object();
  Deflect(AwayFrom(limb) * (swatted ? kSwatForce : kBodyBlockForce));
  player.Blocked(object().position());
  if (player.isFever || player.rig->IsRightArm(limb)) StartFeverModeBlockEffect();
}

void BallController::BlockDunk(PlayerController& player, const Object& limb) {
  const Vec3 direction = AwayFrom(limb);
  Deflect(direction * kDunkBlockForce);
  player.Blocked(object().position());
  if (player.isFever) StartFeverModeBlockEffect();
  if (auto* holder = ballHander ? ballHander->Get<Opponent>() : nullptr) {
    holder->OnDunkBlocked(direction);
  }
}

Vec3 BallController::AwayFrom(const Object& limb) const {
  return Direction(object().position() - limb.position());
}

void BallController::StartFeverModeBlockEffect() {
  Object& burst = blockBallEffect.SpawnUnder(object());
  burst.SetScale(1);
  burst.DestroyAfter(kFeverEffectSeconds);
}

}  // namespace rimguard
