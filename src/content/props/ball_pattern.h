#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/mesh_part.h"
#include "engine/render/texture.h"

namespace rimguard {

// Paints a ball's "color" and, over it, each of its "coats", as assets/items/balls.json has them.
TexturePtr PaintBallPattern(const nlohmann::json& ball);
// The same, to be painted a few rows at a time.
TexturePainting PaintingOfBallPattern(const nlohmann::json& ball);

// Sets the uvs of a sphere to wear such a pattern, and of anything else to keep its own colours.
void WrapInPattern(MeshPart sphere);
void LeaveUnpatterned(MeshPart part);

}  // namespace rimguard
