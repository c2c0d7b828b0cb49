#pragma once

#include "game/level/ball_controller.h"

namespace rimguard {

// A ball to play with, at its playing size, kinematic and a trigger as if held.
BallController& BuildBall(World& world);

}  // namespace rimguard
