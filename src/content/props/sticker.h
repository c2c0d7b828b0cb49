#pragma once

#include <string>

#include "engine/scene/world.h"

namespace rimguard {

// Sticker 0 is "none": nothing on the floor.
inline constexpr int kStickerDesigns = 9;

// The sticker in its place on the floor.
Object& BuildSticker(World& world, int code);

// The same, upright at the origin and facing +z, about 2 across, as the shop shows it: "none" is
// an empty badge.
Object& BuildStickerModel(World& world, int code);

std::string StickerName(World& world, int code);

}  // namespace rimguard
