#pragma once

#include "game/level/game_controller.h"
#include "game/modes/dunk_contest_controller.h"

namespace rimguard {

// Puts the bonus modes, disabled, on the level's player, ready for the hub to start one.
void AddBonusModes(GameController& level);

// Keeps the player and the hoop large in the picture while the contest plays on the level's camera.
void AddContestFraming(DunkContestController& contest, GameController& level);

}  // namespace rimguard
