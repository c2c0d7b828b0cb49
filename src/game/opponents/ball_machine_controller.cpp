#include "game/opponents/ball_machine_controller.h"

#include <algorithm>
#include <utility>

#include "game/common/item_categories.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"

namespace rimguard {
namespace {

constexpr float kFeedSeconds = 1;
constexpr float kRollOnSeconds = 0.75F;
constexpr float kFedSeconds = 1.25F;
constexpr float kPushSeconds = 0.2F;
constexpr float kReloadSeconds = 1.75F;
constexpr float kLowestArc = 2;
constexpr float kHighestArc = 3.5F;
constexpr float kFinishSeconds = 3.5F;

// A new ball is turned so that the face of these equipped skins shows as it leaves the mouth.
struct MachineTurn {
  int equippedSkin;
  Vec3 rotation;
};
constexpr MachineTurn kMachineTurns[] = {{10, {-90, -250, -75}}, {7, {-90, -250, 0}}};

}  // namespace

// The rack holds no more than the machine is to launch.
void BallMachineController::OnStart() {
  const std::vector<Object*> rack = balls->children();
  const auto kept = static_cast<std::size_t>(std::max(tuning().ballMachineBallCount, 0));
  for (std::size_t i = kept; i < rack.size(); ++i) {
    rack[i]->Destroy();
  }
}

// The count is checked from the first frame, so a count of 0 ends the level before it starts.
void BallMachineController::OnUpdate() {
  if (!shoot_ && level().isGameStarted) {
    shoot_ = true;
    quests().SetPlayedLevelOfType(level().type().scene);
    Run(HandleShoot());
  }
  if (counter == tuning().ballMachineBallCount) ScheduleLevelFinish();
}

Sequence BallMachineController::HandleShoot() {
  for (int i = 0; i < tuning().ballMachineBallCount; ++i) {
    if (balls->children().empty()) {
      ScheduleLevelFinish();
      continue;
    }
    FeedFrontBall();
    co_await Seconds(kFedSeconds);

    Launch();
    co_await Seconds(kReloadSeconds);
    ++counter;
  }
}

// The front ball rolls into the mouth, and the others roll up one place.
void BallMachineController::FeedFrontBall() {
  const std::vector<Object*> rack = balls->children();
  // Read before the front ball leaves the rack, when its place is still in the rack's space.
  std::vector<Vec3> places;
  for (const Object* racked : rack) places.push_back(racked->localPosition());
  Object& front = *rack.front();
  front.Detach();
  MoveTo(front, intake->position(), kFeedSeconds).OnComplete([&front] { front.Destroy(); });
  for (std::size_t i = 1; i < rack.size(); ++i) {
    MoveLocalTo(*rack[i], places[i - 1], kRollOnSeconds);
    RotateBy(*rack[i], {-360, 0, 0}, kRollOnSeconds);
  }
}

void BallMachineController::Launch() {
  BallController& launched = ball.SpawnAt(world(), launchPoint->position());
  launched.object().SetScale(BallController::kWorldScale);
  SetBallRotation(launched.object());
  MoveTo(launched.object(), pushPoint->position(), kPushSeconds);
  launched.sphereCollider->trigger = false;
  launched.Shooting([] {}, random().Range(kLowestArc, kHighestArc));
  level().NextShot();
}

void BallMachineController::SetBallRotation(Object& launched) const {
  const int equipped = EquippedItem(saved(), MainCategories::Ball);
  for (const MachineTurn& turn : kMachineTurns) {
    if (turn.equippedSkin == equipped) launched.SetLocalRotation(Euler(turn.rotation));
  }
}

void BallMachineController::ScheduleLevelFinish() {
  if (std::exchange(levelFinished_, true)) return;
  After(kFinishSeconds, [this] { level().LevelCompleted(); });
}

}  // namespace rimguard
