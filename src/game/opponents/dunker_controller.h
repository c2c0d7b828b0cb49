#pragma once

#include "game/opponents/dunking_opponent.h"

namespace rimguard {

// Runs in with his own ball, jumps and dunks.
class DunkerController final : public DunkingOpponent {
 private:
  Sequence TakeTurn() override;
};

}  // namespace rimguard
