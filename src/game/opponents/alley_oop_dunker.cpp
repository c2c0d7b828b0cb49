#include "game/opponents/alley_oop_dunker.h"

#include "game/opponents/passer_controller.h"

namespace rimguard {
namespace {

// He keeps to the common run-up, and calls for the ball half way.
constexpr float kRunSeconds = 1;
constexpr Vec3 kPassTarget{9.55F, 7.32F, 0.16F};
constexpr Vec3 kBelowRim{12.25F, 3.6F, 0.4F};
constexpr float kJumpPower = 2.5F;
constexpr float kFlightSeconds = 1.607F;

}  // namespace

void AlleyOopDunker::OnStart() {
  Opponent::OnStart();
  Passer = world().First<PasserController>();
}

Sequence AlleyOopDunker::TakeTurn() {
  animator().SetBool("Run", true);
  animation = MoveX(object(), kTakeOffX, kRunSeconds).Linear();
  co_await Seconds(kRunSeconds / 2);

  if (Passer) Passer->Pass(kPassTarget);
  co_await Seconds(kRunSeconds / 2);

  // The pass leaves the passer's hand as he leaves the ground.
  animator().SetBool("Dunk", true);
  animation = JumpTo(object(), kBelowRim, kJumpPower, kFlightSeconds).Linear();
  Commit();
  co_await Seconds(kFlightSeconds);

  if (ball && ball->object().parent() == rig->rightHand.get()) {
    co_await SlamBall();
  } else {
    GoLimp();
  }
}

Object* AlleyOopDunker::CatchingHand() const { return isHit ? nullptr : rig->rightHand.get(); }

// His next turn brings a new ball; the old one stays where it lies.
void AlleyOopDunker::ResetPosition() {
  Opponent::ResetPosition();
  ball = nullptr;
}

}  // namespace rimguard
