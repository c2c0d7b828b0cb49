#pragma once

#include "game/level/game_controller.h"

namespace rimguard {

// What the level draws over the play itself: the swipe line, the energy bar and a block's gems.
void AddLevelSigns(GameController& level);

}  // namespace rimguard
