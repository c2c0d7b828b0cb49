#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/world.h"

namespace rimguard {

// Courts 0 to 4 are five places, and 5 to 24 those places at other times and in other colours.
inline constexpr int kChristmasCourt = 25;
inline constexpr int kHalloweenCourt = 26;
inline constexpr int kCourtCount = 27;

// The floor and everything round it, up to the sky. It has no colliders.
Object& BuildCourt(World& world, int index);

Atmosphere CourtAtmosphere(int index);

}  // namespace rimguard
