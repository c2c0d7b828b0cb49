#pragma once

#include "game/common/character_rig.h"
#include "game/common/game_component.h"
#include "game/level/ball_controller.h"

namespace rimguard {

class PlayerController;

// What the queue and the ball need of every opponent. He takes his turn, and at his commit point
// (the take-off, or the release of a shot) leaves the line. Until then a touch is a foul.
class Opponent : public GameComponent {
 public:
  Ref<CharacterRig> rig;
  Ref<BallController> ball;

  // His place in the line, where a reset puts him.
  Vec3 Position{0};
  Quat Rotation = kNoRotation;
  bool canFaul = true;
  // He reacts to one touch until he is reset.
  bool isHit = false;

  virtual bool CanPlay() const { return !ball || !ball->isShooting; }
  // A touch now would be a foul.
  virtual bool Foulable() const { return canFaul; }
  bool IsIdle() const { return rig->animator->IsIn("Idle"); }
  void Play();
  // The line moves up one place: his home at once, and he himself a little later.
  void AdvanceHome(float distance) { Position.x += distance; }
  void MoveUp(float distance);

  // After a foul: first he stops where he is, then he goes back to his place.
  virtual void ResetMovement();
  virtual void ResetPosition();

  // The player's body has knocked the ball out of his hand, in `direction`.
  virtual void OnDunkBlocked(Vec3 /*direction*/) {}

  void OnCollisionEnter(const Contact& contact) override;

 protected:
  void OnStart() override;

  // His choreography.
  virtual Sequence TakeTurn() = 0;
  virtual float ballScale() const { return BallController::kWorldScale; }
  virtual void OnFouled(PlayerController& player);
  // What a foul does to his ball.
  virtual void DropBall();
  virtual void OnTouchedAfterCommit(PlayerController& /*player*/, const Contact& /*contact*/) {}

  Animator& animator() const { return *rig->animator; }
  // From here a touch is no foul, and the line moves up.
  void Commit();
  // The part of the commit that every kind shares: he is out of the line.
  void LeaveLine();
  void StopMoving();
  // He flops and hears no more of the player; a little later he is out of everybody's way.
  void GoLimp();

  SequenceHandle MovementCorutine;
  Tween animation;

 private:
  // Where his own ball sits, if he brought one.
  Ref<Object> hand_;
  Vec3 ballPosition_{0};
  SequenceHandle layerChangeSequence_;
};

}  // namespace rimguard
