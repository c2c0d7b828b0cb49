#pragma once

#include "engine/scene/world.h"
#include "game/level/fan_stand.h"

namespace rimguard {

// The crowd alone: the benches it stands on belong to the court, and are in the same place on all.
FanStand& BuildFanStand(World& world, int court);

}  // namespace rimguard
