#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rimguard {

class Brush;

// Something that a node draws. Disabling it leaves the node's children showing.
class Graphic : public Component {
 public:
  // Multiplies the graphic's own colours.
  Color color = kWhite;
  // Its rectangle keeps presses from whatever lies under it.
  bool blocksPointer = false;

  virtual void Paint(Brush& brush) const = 0;
};

}  // namespace rimguard
