#pragma once

#include "engine/scene/world.h"
#include "game/rewards/open_chest_panel_controller.h"

namespace rimguard {

// A closed chest of that kind, about 1.5 wide, on its origin; its lid opens with a burst.
ChestModel& BuildChest(World& world, ChestType type);

// Makes it rock and swell while it waits for its lid to open, and jump when it does. `enlarge`
// grows the chest but not its burst, for a picture that leaves the burst room to fade out.
ChestModel& ReadyToOpen(ChestModel& chest, float enlarge);

}  // namespace rimguard
