#include "game/opponents/dunker_controller.h"

namespace rimguard {
namespace {

constexpr float kRunSeconds = 1;
constexpr Vec3 kBelowRim{12.85F, 3.59F, 0.2F};
constexpr float kJumpPower = 2.5F;
constexpr float kFlightSeconds = 1.7F;

}  // namespace

Sequence DunkerController::TakeTurn() {
  animator().SetBool("Run", true);
  animation = MoveX(object(), kTakeOffX, kRunSeconds).Linear();
  co_await Seconds(kRunSeconds);

  animator().SetBool("Dunk", true);
  animation = JumpTo(object(), kBelowRim, kJumpPower, kFlightSeconds).Linear();
  Commit();
  co_await Seconds(kFlightSeconds);

  co_await SlamBall();
}

}  // namespace rimguard
