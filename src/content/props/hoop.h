#pragma once

#include <string>

#include "engine/scene/world.h"
#include "game/level/hoop.h"

namespace rimguard {

inline constexpr int kHoopDesigns = 9;

// Both baskets in their places, with colliders and nets.
Hoop& BuildHoop(World& world, int code);

// One basket to look at, without colliders. It faces +z, with the middle of its rim at the origin;
// the board is about 3.4 wide, and the stanchion reaches 5.35 down.
Object& BuildHoopModel(World& world, int code);

std::string HoopName(World& world, int code);

}  // namespace rimguard
