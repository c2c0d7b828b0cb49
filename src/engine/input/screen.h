#pragma once

#include "engine/core/math.h"

namespace rimguard {

// A rectangle by its lower left and upper right corners.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0F; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// Pixels that notches and system bars take from each edge of the window.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// How the canvas lies in the window. The canvas is at least 1080 × 1920 units, grows along one axis
// to fill the window, and has its origin at the lower left. A wide window is pillarboxed.
class Screen {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  Screen() { Resize({540, 960}); }

  // Tools that photograph models switch this off, to fill a window of any shape.
  bool pillarboxes = true;

  void Resize(glm::ivec2 windowPixels, Insets insets = {});

  glm::ivec2 windowPixels() const { return windowPixels_; }
  // The part of the window that is drawn to, in pixels from its lower left.
  Box viewport() const { return viewport_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // In canvas units.
  Vec2 size() const { return viewport_.size() / pixelsPerUnit_; }
  Box safeArea() const { return safeArea_; }

  // From fractions of the window, measured from its top left.
  Vec2 ToCanvas(Vec2 windowFraction) const;

 private:
  glm::ivec2 windowPixels_{0};
  Box viewport_;
  Box safeArea_;
  float pixelsPerUnit_ = 1;
};

}  // namespace rimguard
