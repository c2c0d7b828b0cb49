#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// Marks the object of the canvases that last the whole run, such as the advert's card. The first
// is kept across scene loads and registers itself as `Game::canvasesController`; a later one
// removes its object.
class CanvasesController final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace rimguard
