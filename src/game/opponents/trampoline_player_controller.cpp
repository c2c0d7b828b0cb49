/*
 * Chains three tweens, the run-up, the bounce and the launch, each followed by a wait of its own
 * length so that the next starts where the last one ended. The slam at the end comes from the base
 * class.
 */
#include "game/opponents/trampoline_player_controller.h"

#include <array>

namespace rimguard {
namespace {

constexpr float kRunUpX = 2.5F;
constexpr float kRunSeconds = 0.75F;
constexpr Vec3 kOnTheTrampoline{5.6F, 0.7F, 0.25F};
constexpr float kBouncePower = 1;
constexpr float kBounceSeconds = 0.5F;
constexpr Vec3 kBelowRim{12, 3.59F, 0.49F};
constexpr float kLaunchSeconds = 2.25F;
// By "tramboline_mode"; any other mode leaves him on the trampoline.
constexpr std::array<float, 2> kLaunchPowers = {5, 3};

}  // namespace

Sequence TrampolinePlayerController::TakeTurn() {
  animator().SetBool("Run", true);
  animation = MoveX(object(), kRunUpX, kRunSeconds).Linear();
  co_await Seconds(kRunSeconds);

  animator().SetBool("Jump", true);
  animation = JumpTo(object(), kOnTheTrampoline, kBouncePower, kBounceSeconds).Linear();
  co_await Seconds(kBounceSeconds);

  const int mode = tuning().trambolineMode;
  // Modes count from 1 and the array from 0: mode 1 launches with power 5, mode 2 with power 3,
  // while 0 or 3 starts no tween.
  if (mode >= 1 && mode <= static_cast<int>(kLaunchPowers.size())) {
    animation = JumpTo(object(), kBelowRim, kLaunchPowers[mode - 1], kLaunchSeconds).Linear();
  }
  // The run and the bounce, 0.75 + 0.5 = 1.25 seconds, can still be fouled; from the launch on he
  // is out of the line.
  Commit();
  animator().SetBool("Dunk", true);
  co_await Seconds(kLaunchSeconds);

  co_await SlamBall();
}

void TrampolinePlayerController::ResetMovement() {
  // Read before the base reset, since resetting an opponent clears the animator's bools.
  const bool jumping = animator().GetBool("Jump");
  DunkingOpponent::ResetMovement();
  animator().SetBool("Jump", jumping);
}

}  // namespace rimguard
