#pragma once

#include "game/common/game_component.h"

namespace rimguard {

// Asks the player, once, for a store review. A failure is of no interest to anyone.
class RManager final : public GameComponent {
 private:
  void OnStart() override;
};

}  // namespace rimguard
