#pragma once

#include "game/level/game_controller.h"

namespace rimguard {

// Puts the bonus modes, disabled, on the level's player, ready for the hub to start one.
void AddBonusModes(GameController& level);

}  // namespace rimguard
