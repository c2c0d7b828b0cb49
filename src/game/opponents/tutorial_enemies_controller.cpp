/*
 * Places the opponents among its children in a row, waits for the level to start and then gives
 * the front one his turn. The order of the children is the order of the line. If there are no
 * opponents, the level completes by itself after a pause.
 */
#include "game/opponents/tutorial_enemies_controller.h"

#include "game/level/game_controller.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/shooter_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kFirstSpot{4.9F, kStandingY, -0.25F};
constexpr float kSpacing = 2;
constexpr float kLastTurnSeconds = 1.5F;

bool DunksOrShoots(const Opponent& opponent) {
  const Object& object = opponent.object();
  return object.Get<DunkerController>() != nullptr || object.Get<ShooterController>() != nullptr;
}

}  // namespace

void TutorialEnemiesController::OnStart() {
  Vec3 spot = kFirstSpot;
  for (Object* child : object().children()) {
    auto* enemy = child->Get<Opponent>();
    // A child that is no opponent takes up no place: the spots run 4.9, 2.9, 0.9 and so on over
    // the opponents alone.
    if (enemy == nullptr) continue;
    child->SetPosition(spot);
    // ResetPosition sends an opponent to his Position, so it has to match the spot he was just put
    // on.
    if (DunksOrShoots(*enemy)) enemy->Position = spot;
    allEnemies.emplace_back(*enemy);
    spot.x -= kSpacing;
  }
  Run(WaitForLevelStart());
}

Sequence TutorialEnemiesController::WaitForLevelStart() {
  co_await Until([this] { return level().isGameStarted; });
  co_await Handler();
}

Sequence TutorialEnemiesController::Handler() {
  co_await Seconds(waitTime);
  if (allEnemies.empty()) {
    // With the default waitTime this comes to 1 + 1.5 = 2.5 seconds after the start.
    co_await Seconds(kLastTurnSeconds);
    level().LevelCompleted();
    co_return;
  }
  Opponent& front = *allEnemies.front();
  if (DunksOrShoots(front) && front.CanPlay()) front.Play();
}

}  // namespace rimguard
