#include "game/opponents/passer_controller.h"

#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/opponents/alley_oop_dunker.h"
#include "game/opponents/enemies_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kForDunker{-0.03F, 0.112F, 0.234F};
constexpr float kWindUpSeconds = 0.5F;

}  // namespace

void PasserController::OnStart() {
  if (RunsTheDunkLevel()) BuildRack();
}

bool PasserController::RunsTheDunkLevel() const {
  return InScene(Scene::kDunkLevel) && !isBonusLevel;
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
  if (!InScene(Scene::kDunkLevel)) SetBallForEnemy();
  rig->animator->SetTrigger("Pass");
  co_await Seconds(kWindUpSeconds);

  Ref<BallController> thrown = ball;
  ball = nullptr;
  if (!thrown) co_return;
  auto* dunker = thrown->ballHander ? thrown->ballHander->Get<AlleyOopDunker>() : nullptr;
  const Ref<AlleyOopDunker> catcher = dunker;
  thrown->Passing(targetPosition,
                  [catcher]() -> Object* { return catcher ? catcher->CatchingHand() : nullptr; });
}

void PasserController::PassBallDunkLevel(Vec3 /*targetPosition*/) {}
void PasserController::BuildRack() {}

}  // namespace rimguard
