#pragma once

#include "engine/scene/world.h"
#include "game/rewards/open_chest_panel_controller.h"

namespace rimguard {

// A closed chest of that kind, about 1.5 wide, on its origin; its lid opens with a burst.
ChestModel& BuildChest(World& world, ChestType type);

}  // namespace rimguard
