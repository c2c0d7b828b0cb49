#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace rimguard {

class Image final : public Graphic {
 public:
  enum class FillFrom { kLeft, kBottom };

  Sprite sprite;
  // The part of it that is drawn, from 0 to 1.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::kLeft;
  // Set on an opaque picture: while it is shown whole over the whole screen, the world behind it
  // is not drawn.
  bool hidesWorld = false;

  void Paint(Brush& brush) const override;
};

}  // namespace rimguard
