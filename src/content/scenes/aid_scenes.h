#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// Small scenes, opened by name, for what no level of the game carries: the older tutorial line,
// the jumper, the Halloween thrower's twin, and the court's portals, camera switch and line.
void AddAidScenes(World& world);

}  // namespace rimguard
