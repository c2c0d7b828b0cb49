/*
 * Carries a dunk from the run-up to the basket and handles a block on the way. RunAndDunk commits
 * at take-off, and from then on a touch can go through OnTouchedAfterCommit to BlockByBody, which
 * deflects the ball and hands over to OnDunkBlocked. That calls the virtual DunkerBlocked, so a
 * derived kind can add its own ending.
 */
#include "game/opponents/dunking_opponent.h"

#include "engine/audio/audio_source.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"

namespace rimguard {
namespace {

constexpr float kSlamSeconds = 0.05F;
constexpr int kFlingMode = 1;

}  // namespace

Sequence DunkingOpponent::RunAndDunk(Leap leap) {
  animator().SetBool("Run", true);
  animation = MoveX(object(), kTakeOffX, leap.runSeconds).Linear();
  co_await Seconds(leap.runSeconds);

  animator().SetBool("Dunk", true);
  animation = JumpTo(object(), leap.belowRim, leap.jumpPower, leap.flightSeconds).Linear();
  Commit();  // From here a touch is a block, not a foul.
  co_await Seconds(leap.flightSeconds);

  co_await SlamBall();
}

Sequence DunkingOpponent::SlamBall() {
  level().DunkSound->Play();
  // The ball must leave the hand before he goes limp, or it would fall with him instead of flying
  // to the hoop.
  ball->object().Detach();
  animation = MoveTo(ball->object(), kHoopPoint, kSlamSeconds).Linear();
  GoLimp();
  co_await Seconds(kSlamSeconds);

  ball->Drop();
  ball->isScore = true;
  level().Basket();
}

void DunkingOpponent::OnTouchedAfterCommit(PlayerController& player, const Contact& /*contact*/) {
  // Lets a dunk be blocked once, and only while its ball counts as being shot.
  if (!ball || !ball->isShooting || ball->isBlocked) return;
  player.Tumble(TouchedStance());
  BlockByBody(player, Direction(object().position() - player.hipsPosition()));
}

int DunkingOpponent::TouchedStance() const {
  return level().isTutorial ? stance::kOnTheSpot : stance::kTumbling;
}

void DunkingOpponent::BlockByBody(PlayerController& player, Vec3 direction) {
  isHit = true;
  player.Blocked(object().position());
  ball->Deflect(Vec3(0));
  if (player.isFever && BurstsOnFeverBlock()) ball->StartFeverModeBlockEffect();
  OnDunkBlocked(direction);
}

void DunkingOpponent::OnDunkBlocked(Vec3 direction) {
  DunkerBlocked();
  // In the other modes he just drops where he was stopped.
  if (tuning().playerBlockHitForceMode == kFlingMode) Run(FlingPlayer(direction));
}

void DunkingOpponent::DunkerBlocked() {
  StopMoving();
  GoLimp();
}

Sequence DunkingOpponent::FlingPlayer(Vec3 direction) {
  // The throw comes a frame after DunkerBlocked has made him limp.
  co_await NextFrame();
  for (const Ref<RigidBody>& muscle : rig->ragdoll->muscles()) {
    // Added to what each muscle already has: direction (1, 0, 0) with a power of 8 gives 8 more
    // along x.
    muscle->AddVelocity(direction * tuning().playerBlockHitForcePower);
  }
}

}  // namespace rimguard
