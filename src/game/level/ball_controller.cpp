#include "game/level/ball_controller.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "game/common/item_categories.h"
#include "game/common/layers.h"
#include "game/level/ball_hold.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/boss_controller_v2.h"
#include "game/opponents/opponent.h"
#include "game/opponents/shooter_controller.h"
#include "game/rewards/item_offers.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kWindUpSeconds = 1.1F;
constexpr float kFlightSeconds = 1.8F;
constexpr Vec3 kBackspin{-720, 0, 0};

// The player reaches for a ball this near his hips, if he is in the air or it is by his hand.
constexpr float kNoticeDistance = 10;
constexpr float kHandReach = 2;
// A defender of the far end reaches for a ball this near, if he is in the air or it is by his hand.
constexpr float kDefenderNotice = 7;
constexpr float kDefenderReach = 1.5F;
constexpr float kBallRadius = 0.33F;

// A pass outside the dunk level lands as far beyond its target as it started before it.
constexpr float kPassFloorY = 0.4102025F;
struct PassArc {
  float arcHeight;
  float seconds;
  // When it reaches the catcher, or else drops.
  float dueSeconds;
  Vec3 inHand;
};
constexpr PassArc kHighPass{6.75F, 1.8F, 0.91F, {-0.05176729F, 0.05337198F, 0.2121496F}};
constexpr PassArc kLobToPlayer{0.25F, 0.5F, 0.5F, {0.004F, 0.088F, 0.136F}};
constexpr PassArc kLostPass{6.75F, 1.35F, 0.695F, {0, 0, 0}};

constexpr float kSwatForce = 900;
constexpr float kBodyBlockForce = 600;
constexpr float kDunkBlockForce = 500;
constexpr float kFeverEffectSeconds = 2;

}  // namespace

const LevelDescription& BallController::levelType() const {
  return game().level ? level().type() : DescriptionOf(static_cast<int>(Scene::kNormal));
}

void BallController::OnStart() {
  if (!skinChosen_) ChangeBalls(SkinOfANewBall());
}

// Once the level's ball pickup has been collected, every new ball of the level wears it.
int BallController::SkinOfANewBall() const {
  const Ref<ButtonHandler>& hub = game().hub;
  if (hub && hub->isBallLevel && hub->playerCollectedInGameCollectable) {
    const ItemOffer& offer = OfferOf(MainCategories::Ball);
    return OfferSlot(saved().GetInt(offer.kind().offerCounterKey), offer.count());
  }
  return EquippedItem(saved(), MainCategories::Ball);
}

void BallController::ChangeBalls(int selection) {
  skinChosen_ = true;
  selection = levelType().ballSkin.value_or(selection);
  skin_ = Category(MainCategories::Ball).Has(selection) ? selection : 0;
  dress(kind, skin_);
  if (const std::optional<Vec3> turn = TurnInHand()) object().SetLocalRotation(Euler(*turn));
}

// A new hand holds it straight, unless its skin is one that is turned to show its face.
void BallController::HoldIn(Object& hand, Vec3 localPosition, float worldScale) {
  rb->kinematic = true;
  sphereCollider->trigger = true;
  object().SetParent(hand);
  object().SetLocalPose({localPosition, Euler(TurnInHand().value_or(Vec3(0)))});
  object().SetScale(worldScale);
  // A ball taken off a stand wears its skin as a hand shows it.
  if (skinChosen_) dress(kind, skin_);
}

std::optional<Vec3> BallController::TurnInHand() const {
  if (!ballHander) return std::nullopt;
  BallHolder holder = BallHolder::kAnyOther;
  if (ballHander->Get<ShooterController>() != nullptr) {
    holder = BallHolder::kShooter;
  } else if (const auto* boss = ballHander->Get<BossControllerv2>()) {
    const bool left = boss->rig && object().parent() == boss->rig->leftHand.get();
    holder = left ? BallHolder::kBossLeftHand : BallHolder::kBossOtherHand;
  }
  return HoldRotation(skin_, holder);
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

// A second call during the wind-up starts it again: a ball is only ever shot once.
void BallController::Shooting(std::function<void()> onRelease, float arcHeight) {
  StopShooting();
  shot_ = Run(WindUpAndShoot(std::move(onRelease), arcHeight));
}

void BallController::ThrowAtHoop(float arcHeight) { shot_ = Run(FlyToHoop(arcHeight)); }

void BallController::StopShooting() {
  shot_.Stop();
  shooting.Kill();
  spin_.Kill();
}

Sequence BallController::WindUpAndShoot(std::function<void()> onRelease, float arcHeight) {
  co_await Seconds(kWindUpSeconds);
  onRelease();
  co_await FlyToHoop(arcHeight);
}

void BallController::Passing(Vec3 target, std::function<Object*()> catcher) {
  StopShooting();
  shot_ = Run(Pass(target, std::move(catcher)));
}

// In the dunk level a pass goes straight to a player in the ring; one that nobody is there to
// take is lobbed away like any other.
Sequence BallController::Pass(Vec3 target, std::function<Object*()> catcher) {
  const bool dunkLevel = levelType().attack == Attack::kDunks;
  const bool toPlayer = dunkLevel && catcher && catcher() != nullptr;
  const PassArc& arc = toPlayer ? kLobToPlayer : (dunkLevel ? kLostPass : kHighPass);
  const Vec3 from = object().position();
  const Vec3 end =
      toPlayer ? target : Vec3(2 * target.x - from.x, kPassFloorY, 2 * target.z - from.z);
  object().Detach();
  shooting = JumpTo(object(), end, arc.arcHeight, arc.seconds).Linear();
  co_await Seconds(arc.dueSeconds);

  Object* hand = catcher ? catcher() : nullptr;
  if (hand == nullptr) {
    Drop();
    co_return;
  }
  shooting.Kill();
  HoldIn(*hand, arc.inHand);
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
  if (!canBeBlocked()) return;
  NoticePlayer();
  if (levelType().attack == Attack::kShots && level().isGameStarted && !level().hasEnded()) {
    NoticeDefenders();
  }
}

void BallController::NoticePlayer() {
  if (level().faulGiven) return;
  PlayerController& player = *level().player;
  const Vec3 position = object().position();
  const Vec3 fromHand = glm::abs(position - player.rig->rightHand->position());
  const bool byHand = fromHand.x < kHandReach && fromHand.y < kHandReach;
  if (glm::distance(position, player.hipsPosition()) < kNoticeDistance &&
      (player.isJump || byHand)) {
    player.BlockAnimation(*this);
  }
}

void BallController::NoticeDefenders() {
  const Vec3 position = object().position();
  world().ForEach<BlockerController>([&](BlockerController& blocker) {
    if (!canBeBlocked()) return;
    if (blocker.Touches(position, kBallRadius)) {
      BlockedBy(blocker);
      return;
    }
    const Vec3 fromHand = glm::abs(position - blocker.hand().position());
    const bool byHand = fromHand.x < kDefenderReach && fromHand.y < kDefenderReach;
    if (glm::distance(position, blocker.object().position()) < kDefenderNotice &&
        (blocker.isJump || byHand)) {
      blocker.BlockAnimation(*this);
    }
  });
}

void BallController::OnCollisionEnter(const Contact& contact) {
  if (!canBeBlocked()) return;
  if (levelType().attack == Attack::kShots) {
    BlockedByDefender(contact);
    return;
  }
  if (PlayerController* player = PlayerController::TouchedIn(contact)) {
    BlockShot(*player, contact.other.object());
    return;
  }
  auto* other = contact.other.object().Get<BallController>();
  if (other != nullptr && other->isShooting && levelType().shotsCollide) {
    Deflect(Vec3(0));
    other->Deflect(Vec3(0));
  }
}

void BallController::OnTriggerEnter(const Contact& contact) {
  if (!canBeBlocked()) return;
  if (levelType().attack == Attack::kShots) {
    BlockedByDefender(contact);
    return;
  }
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

// In the shot level the player's ball is blocked by the defender's body.
bool BallController::BlockedByDefender(const Contact& contact) {
  const Object& limb = contact.other.object();
  if (limb.layer() != layer::kStandingOpponent) return false;
  auto* blocker = limb.GetInParents<BlockerController>();
  if (blocker == nullptr) return false;
  BlockedBy(*blocker);
  return true;
}

void BallController::BlockedBy(BlockerController& blocker) {
  Deflect(Direction(object().position() - blocker.rig->chest->object().position()) *
          kBodyBlockForce);
  blocker.Blocked(object().position());
  level().BlockSound->Play();
  hub().Vibrate();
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
