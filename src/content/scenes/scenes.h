#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// Gives the world the game's scenes, in the order of their build indices.
void AddScenes(World& world);

}  // namespace rimguard
