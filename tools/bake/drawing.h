#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bitmap.h"

namespace rimguard::bake {

// Draws a list of parts, each over the last, on a square of 100 units with y down. A part has:
//   "line" or "polygon"  its points, as x, y, x, y; a line of one point is a dot
//   "width"              of the round pen that traces it
//   "color"              "rrggbb"; white if left out
//   "cut"                true to erase instead
//   "copies"             that many, turned evenly about the middle
Bitmap Draw(const nlohmann::json& parts, int pixels);

}  // namespace rimguard::bake
