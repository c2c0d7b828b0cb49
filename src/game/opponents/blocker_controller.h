#pragma once

#include "game/opponents/opponent.h"

namespace rimguard {

// The defender under the hoop where the player attacks. He jumps on the spot until his level is
// over, shoves a player who runs into him, reaches for shots, and falls to a dunk from the ring.
class BlockerController final : public Opponent {
 public:
  // A touch shoves the player.
  bool canBlock = true;
  bool isLevelFinished = false;
  bool isBlocking = false;
  bool isJump = false;
  // The player is dunking from the ring: a touch knocks him down.
  bool willPlayerHit = false;
  bool EnemyKicked = false;

  // The hand he reaches with.
  Object& hand() const { return *rig->rightHand; }

  // A shot ball has come near.
  void BlockAnimation(BallController& nearBall);
  // A shot has hit him.
  void Blocked(Vec3 blockPosition);
  bool CanPlay() const override { return true; }
  // Whether a ball of that radius, there, meets his hands or his head.
  bool Touches(Vec3 point, float radius) const;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnCollisionEnter(const Contact& contact) override { OnTriggerEnter(contact); }

  Sequence TakeTurn() override;
  Sequence Reach();
  void Shove(PlayerController& player, const Object& limb);
  void KnockDown();
  Sequence ResetBlocker();
  void StopReaching();

  Ref<BallController> reachedBall_;
  SequenceHandle blockingSequence_;
  SequenceHandle resetSequence_;
};

}  // namespace rimguard
