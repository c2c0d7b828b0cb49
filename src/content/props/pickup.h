#pragma once

#include "engine/scene/world.h"
#include "game/common/item_categories.h"

namespace rimguard {

// Things that float in the court for the player to leap for: they turn, bob and glow.
Object& BuildItemPickup(World& world, MainCategories kind, int code);
Object& BuildKeyPickup(World& world);
Object& BuildChestPickup(World& world);

}  // namespace rimguard
