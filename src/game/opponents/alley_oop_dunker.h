#pragma once

#include "game/opponents/dunking_opponent.h"

namespace rimguard {

class PasserController;

// Runs in empty-handed, calls for the pass, and takes it in the air to dunk it.
class AlleyOopDunker final : public DunkingOpponent {
 public:
  // Who throws him his ball.
  Ref<PasserController> Passer;

  // He has no ball to test until the pass.
  bool CanPlay() const override { return true; }
  // The hand that takes a pass that is due now, or none if he has been knocked over.
  Object* CatchingHand() const;

  void ResetPosition() override;

 private:
  void OnStart() override;
  Sequence TakeTurn() override;
  int TouchedStance() const override { return stance::kTumbling; }
  // The ball was not his to begin with.
  bool BurstsOnFeverBlock() const override { return false; }
  // A pass still on its way is left to fall.
  void DropBall() override {}
};

}  // namespace rimguard
