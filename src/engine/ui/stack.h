#pragma once

#include "engine/scene/component.h"

namespace rimguard {

// Lines up its node's shown children, closing the gaps that hidden ones would leave.
class Stack final : public Component {
 public:
  enum class Direction { kRight, kDown };

  Direction direction = Direction::kRight;
  float spacing = 0;
  // Where the line lies in the node's length: 0 at its start, 0.5 in the middle, 1 at its end.
  float alignment = 0.5F;
  // Makes the node exactly as long as the line, as the content of a scroll view must be.
  bool fitsChildren = false;

  // Happens by itself every frame. Children must be anchored at the centre.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};

}  // namespace rimguard
