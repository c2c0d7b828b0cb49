#pragma once

#include "game/opponents/opponent.h"

namespace rimguard {

// One of the three shooters around the ball holder of the serial-shot level. The queue plays them
// in turn: each shoots the ball in his hand, or turns to the holder for the next one.
class SerialShooterController final : public Opponent {
 public:
  Ref<Object> ballHolder;
  // His place among the three: 0 turns right to the holder, 1 left, 2 faces it.
  int ShotOrder = 0;

  // The queue's rotation plays him, not its turns.
  bool CanPlay() const override { return false; }
  // Only while he holds a ball.
  bool Foulable() const override { return canFaul && ball; }
  void ResetMovement() override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Sequence TakeTurn() override;
  Sequence TurnToHolder();
  void TakeBall();
  Sequence Shoot();

  bool isFinished_ = false;
};

}  // namespace rimguard
