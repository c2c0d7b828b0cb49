#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// A scene, opened by name, for the flick-shot prototype, which no level of the game carries.
void AddFlickShotScene(World& world);

}  // namespace rimguard
