#pragma once

#include "game/level/game_controller.h"

namespace rimguard {

struct PlayFramingDef {
  // The share of the picture's height that is kept clear below the feet of the play.
  float belowFeet = 0.12F;
  // Whether the picture also turns across to the middle of the play and closes in on it, for a
  // level whose play stands to one side of the pose that its camera is given.
  bool across = false;
};

// Turns the level's camera from the pose the level gives it, so that the play (the hoop and
// everyone on the ground) stands on the lower part of the picture rather than over bare court, and
// never goes up under the counters, on every shape of screen. It lets go while a bonus mode has the
// scene.
void AddPlayFraming(GameController& level, PlayFramingDef def = {});

}  // namespace rimguard
