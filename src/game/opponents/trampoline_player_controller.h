#pragma once

#include "game/opponents/dunking_opponent.h"

namespace rimguard {

// Runs at the trampoline, bounces onto it, and is launched from it high over the rim.
class TrampolinePlayerController final : public DunkingOpponent {
 public:
  // Leaves the animator's "Jump" as it was.
  void ResetMovement() override;

 private:
  Sequence TakeTurn() override;
  int TouchedStance() const override { return stance::kTumbling; }
};

}  // namespace rimguard
