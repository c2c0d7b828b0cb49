#pragma once

#include "game/opponents/opponent.h"

namespace rimguard {

// Shoots from his place in the line, then walks off to the side to cheer or sulk.
class ShooterController final : public Opponent {
 private:
  Sequence TakeTurn() override;
  Vec3 TakeSideLaneSpot();
};

}  // namespace rimguard
