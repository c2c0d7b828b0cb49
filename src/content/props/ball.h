#pragma once

#include "game/level/ball_controller.h"

namespace rimguard {

// A ball to play with, at its playing size, kinematic and a trigger as if held.
BallController& BuildBall(World& world);
// One that lies on a shelf (a stand, a rack, a cart) and faces the court as the shop shows it,
// until a hand takes it.
BallController& BuildBallOnShelf(World& world, Ref<Object> shelf);

}  // namespace rimguard
