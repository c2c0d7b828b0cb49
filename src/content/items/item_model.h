#pragma once

#include <string>

#include "engine/scene/world.h"
#include "game/common/item_categories.h"

// Items on show: in the shop, on reward cards and as pickups. The category is one of the eight that
// have items of their own, not a showcase tab. An unknown code is item 0.
namespace rimguard {

std::string ItemName(World& world, MainCategories category, int code);

// A new root object that shows the item alone, without physics: centred on its origin, about 1
// across, and turned to look its best from +z. It is empty for a "none" item.
Object& BuildItemModel(World& world, MainCategories category, int code);

// Does a step of the costliest part of building that model, ahead of BuildItemModel, so that a
// frame pays for a little of it. True once it is ready to build.
bool PrepareItemModel(World& world, MainCategories category, int code);

}  // namespace rimguard
