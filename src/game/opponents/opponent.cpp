/*
 * Carries an opponent through his turn, a possible foul and the reset after it. Play runs the
 * subclass's TakeTurn, which is expected to reach Commit; canFaul tells the two halves of the turn
 * apart, and OnCollisionEnter uses it to sort touches. A foul stops the turn, drops the ball and
 * tells the level and the queue. ResetMovement and then ResetPosition undo all this, using the
 * pose, hand and ball position kept from before.
 */
#include "game/opponents/opponent.h"

#include "game/common/layers.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/enemies_controller.h"

namespace rimguard {
namespace {

constexpr float kMoveUpSeconds = 1;

}  // namespace

void Opponent::OnStart() {
  Rotation = object().rotation();
  if (!ball) return;
  ball->ballHander = object();
  // Remembered while the ball still sits where the scene put it, so that ResetPosition can put it
  // back there. One who starts without a ball has no hand_, and a reset leaves a ball he got later
  // where it is.
  hand_ = ball->object().parent();
  ballPosition_ = ball->object().localPosition();
  ball->HoldIn(*hand_, ballPosition_, ballScale());
}

void Opponent::MoveUp(float distance) {
  animator().SetBool("Run", true);
  animation =
      MoveX(object(), object().position().x + distance, kMoveUpSeconds).Linear().OnComplete([this] {
        animator().SetBool("Run", false);
      });
}

// A short wait between turns may find him still moving up.
void Opponent::Play() {
  StopMoving();
  // MoveUp clears this only when its tween completes, and StopMoving has just cut that short.
  animator().SetBool("Run", false);
  MovementCorutine = Run(TakeTurn());
}

void Opponent::Commit() {
  level().NextShot();
  // This also makes CanPlay false until a reset clears it, so he is not played twice with the same
  // ball.
  if (ball) ball->isShooting = true;
  LeaveLine();
}

void Opponent::LeaveLine() {
  canFaul = false;
  if (level().queue) level().queue->RunOtherEnemies();
}

void Opponent::OnCollisionEnter(const Contact& contact) {
  PlayerController* player = PlayerController::TouchedIn(contact);
  if (player == nullptr || isHit) return;
  if (Foulable()) {
    OnFouled(*player);
  } else if (!canFaul) {
    // A subclass may be unfoulable before he commits, such as a serial shooter with an empty hand:
    // canFaul is still true then, and the touch does nothing.
    OnTouchedAfterCommit(*player, contact);
  }
}

void Opponent::OnFouled(PlayerController& player) {
  isHit = true;
  player.Tumble();
  StopMoving();
  GoLimp();
  DropBall();
  level().Faul();
  level().SetCanDraw(false);
  if (level().queue) level().queue->FoulHappened();
}

void Opponent::DropBall() {
  if (!ball) return;
  ball->StopShooting();
  ball->Drop();
}

void Opponent::StopMoving() {
  MovementCorutine.Stop();
  animation.Kill();
}

void Opponent::GoLimp() {
  rig->ragdoll->GoLimp();
  rig->box->trigger = true;
  layerChangeSequence_.Stop();
  layerChangeSequence_ = After(tuning().faulWaitTimeForFix, [this] {
    rig->ragdoll->object().SetLayerOfTree(layer::kFallenOpponent);
  });
}

void Opponent::ResetMovement() {
  StopMoving();
  animator().ClearBools();
  animator().SetTrigger("Reset");
  if (ball) ball->StopShooting();
}

void Opponent::ResetPosition() {
  object().SetPose({Position, Rotation});
  canFaul = true;
  isHit = false;
  // A reset may come before the delay in GoLimp is over; left running, it would move him to the
  // fallen layer after he is back on his feet.
  layerChangeSequence_.Stop();
  rig->ragdoll->Stiffen();
  rig->ragdoll->object().SetLayerOfTree(layer::kStandingOpponent);
  rig->box->trigger = false;
  if (!ball) return;
  ball->isBlocked = false;
  ball->isShooting = false;
  if (hand_) ball->HoldIn(*hand_, ballPosition_, ballScale());
}

}  // namespace rimguard
