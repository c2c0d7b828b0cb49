#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace rimguard {

// A straight line with round ends that widens from its start to its end.
class Stroke final : public Graphic {
 public:
  // Points of the canvas, wherever the node is. Nothing is drawn while they are the same.
  Vec2 from{0};
  Vec2 to{0};
  float fromWidth = 14;
  float toWidth = 52;
  Color fromColor = kWhite;
  Color toColor = kWhite;
  float outline = 5;
  Color outlineColor = kInk;

  void Clear() { from = to; }

  void Paint(Brush& brush) const override;
};

}  // namespace rimguard
