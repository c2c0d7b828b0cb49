#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// Widens the screen's camera while a leaper flies above the top of the picture, and narrows it
// again once he is down, so that the launch to the rim, or the defender's leap to meet the player's
// shot, is seen whole.
void AddLaunchFraming(World& world);

}  // namespace rimguard
