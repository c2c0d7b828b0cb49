#pragma once

#include "engine/scene/world.h"
#include "game/shop/preview_controller.h"

namespace rimguard {

// The stage of the shop's live preview: its own camera, light and floor, far off the court and on
// a layer that no other camera sees. Fills in the preview's templates.
void BuildMarketStage(World& world, PreviewController& preview);

}  // namespace rimguard
