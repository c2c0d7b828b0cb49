#include "game/opponents/passer_controller.h"

#include <algorithm>
#include <utility>

#include "game/common/item_categories.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/opponents/alley_oop_dunker.h"
#include "game/opponents/ball_rack.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/dunker_target_controller.h"
#include "game/opponents/enemies_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kForDunker{-0.03F, 0.112F, 0.234F};
constexpr float kWindUpSeconds = 0.5F;
constexpr float kLobWindUpSeconds = 0.3F;

// The rack stands beside him, and its balls one behind another, each a little higher.
constexpr float kRackAside = 1.25F;
constexpr float kRackScale = 0.4F;
constexpr Vec3 kRackStep{0, 0.08F, 0.6F};
// Where the rings appear: the first, then each later one, as (x, y) from one corner to the other.
constexpr Vec2 kFirstRingFrom{10.5F, 6.5F};
constexpr Vec2 kFirstRingTo{11.25F, 7.5F};
constexpr Vec2 kRingFrom{10, 5.5F};
constexpr Vec2 kRingTo{11.75F, 9};
constexpr float kRingZ = -0.25F;
constexpr float kNextBallSeconds = 0.5F;
constexpr float kTurnSeconds = 0.8F;
constexpr float kLastPassSeconds = 4.5F;

}  // namespace

void PasserController::OnStart() {
  if (RunsTheDunkLevel()) BuildRack();
}

bool PasserController::RunsTheDunkLevel() const {
  return level().type().attack == Attack::kDunks && !isBonusLevel;
}

void PasserController::Pass(Vec3 targetPosition) { Run(PassBall(targetPosition)); }

BallController& PasserController::TakeNewBall(Vec3 inHand) {
  BallController& made = ballObject.Spawn(world());
  made.HoldIn(*rig->rightHand, inHand);
  ball = made;
  return made;
}

// The new ball is for whoever is at the front of the line when the pass starts.
void PasserController::SetBallForEnemy() {
  BallController& made = TakeNewBall(kForDunker);
  const EnemiesController* queue = level().queue.get();
  if (queue == nullptr || queue->allEnemies.empty()) return;
  Opponent& front = *queue->allEnemies.front();
  made.ballHander = front.object();
  front.ball = made;
}

Sequence PasserController::PassBall(Vec3 targetPosition) {
  const bool dunkLevel = level().type().attack == Attack::kDunks;
  if (!dunkLevel) SetBallForEnemy();
  rig->animator->SetTrigger("Pass");
  // In the dunk level the ball goes to the player if he is in the ring when it is thrown.
  Ref<Object> playerHand;
  if (dunkLevel && target && target->isPlayerHit) playerHand = level().player->rig->rightHand;
  co_await Seconds(dunkLevel ? kLobWindUpSeconds : kWindUpSeconds);

  Throw(targetPosition, playerHand);
  if (dunkLevel) co_await ThrowNextOrFinish();
}

// To the player in the ring if there is one, else to the alley-oop dunker whose ball it is.
void PasserController::Throw(Vec3 targetPosition, Ref<Object> playerHand) {
  const Ref<BallController> thrown = std::exchange(ball, nullptr);
  if (!thrown) return;
  auto* dunker = thrown->ballHander ? thrown->ballHander->Get<AlleyOopDunker>() : nullptr;
  const Ref<AlleyOopDunker> catcher = dunker;
  thrown->Passing(targetPosition, [catcher, playerHand]() -> Object* {
    if (playerHand) return playerHand.get();
    return catcher ? catcher->CatchingHand() : nullptr;
  });
}

void PasserController::PassBallDunkLevel(Vec3 targetPosition) { Run(PassBall(targetPosition)); }

// Beside him, with the first ball in his hand and the first ring in the air.
void PasserController::BuildRack() {
  const Object& self = object();
  BallRack& made = ballStandTemplate.Spawn(world());
  made.object().SetPose(
      {self.position() - self.forward() - kRackAside * self.right(), self.rotation() * Yaw(180)});
  made.object().SetLocalScale(kRackScale);
  made.Fill(std::max(tuning().DunkerLevelBallCount - 1, 1), kRackStep);
  rack_ = made;
  TakeNewBall(BallController::kInPalm).ballHander = object();
  SpawnTarget(kFirstRingFrom, kFirstRingTo);
  JumpLevelRemainingBalls = tuning().DunkerLevelBallCount;
}

void PasserController::SpawnTarget(Vec2 lowCorner, Vec2 highCorner) {
  if (!JumpHereTarget) return;
  const float x = random().Range(lowCorner.x, highCorner.x);
  const float y = random().Range(lowCorner.y, highCorner.y);
  DunkerTargetController& ring = JumpHereTarget.SpawnAt(world(), {x, y, kRingZ});
  ring.passer = *this;
  target = ring;
}

// After the last ball the defender gives up, and the level is decided a little later.
Sequence PasserController::ThrowNextOrFinish() {
  if (JumpLevelRemainingBalls > 1) {
    --JumpLevelRemainingBalls;
    co_await Seconds(kNextBallSeconds);
    co_await GetBallFromRack();
    co_return;
  }
  StopDefenders();
  co_await Seconds(kLastPassSeconds);
  level().LevelCompleted();
}

void PasserController::StopDefenders() {
  world().ForEach<BlockerController>([](BlockerController& blocker) {
    blocker.isLevelFinished = true;
    blocker.rig->animator->SetTrigger("Lose");
  });
}

// He turns to the rack for the next ball, and back.
Sequence PasserController::GetBallFromRack() {
  Animator& animator = *rig->animator;
  animator.SetBool("idleReset", false);
  animator.SetBool("RightTurn", true);
  co_await Seconds(kTurnSeconds);

  if (rack_) rack_->TakeFront();
  // A ball off the rack wears its own skin, whatever the level's ball pickup gave the first.
  BallController& next = TakeNewBall(BallController::kInPalm);
  next.ballHander = object();
  next.ChangeBalls(EquippedItem(saved(), MainCategories::Ball));
  animator.SetBool("LeftTurn", true);
  animator.SetBool("RightTurn", false);
  co_await Seconds(kTurnSeconds);

  animator.SetBool("idleReset", true);
  animator.SetBool("LeftTurn", false);
  SpawnTarget(kRingFrom, kRingTo);
}

}  // namespace rimguard
