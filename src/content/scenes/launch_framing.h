#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// Widens the screen's camera while a trampoline dunker flies above the top of the picture, and
// narrows it again once he is down, so that the launch to the rim is seen whole.
void AddLaunchFraming(World& world);

}  // namespace rimguard
