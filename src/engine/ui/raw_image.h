#pragma once

#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace rimguard {

// Shows what a camera drew, stretched over the node. Without a texture it shows nothing.
class RawImage final : public Graphic {
 public:
  RenderTexturePtr texture;
  // The part to show, in fractions of the texture from its lower left.
  Box region{{0, 0}, {1, 1}};
  float cornerRadius = 0;

  void Paint(Brush& brush) const override;
};

}  // namespace rimguard
