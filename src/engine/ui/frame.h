#pragma once

#include "engine/core/math.h"
#include "engine/input/screen.h"

namespace rimguard {

// Where a node lies on its canvas: a rectangle, and the plane transform that carries it there.
struct Frame {
  // In the node's own space, whose origin is its pivot.
  Box box;
  Vec2 origin{0};
  glm::mat2 axes{1};

  Vec2 ToCanvas(Vec2 local) const { return origin + axes * local; }
  // Not a number when the node is scaled to nothing.
  Vec2 ToLocal(Vec2 point) const { return glm::inverse(axes) * (point - origin); }
  // The upright box around the rectangle, on the canvas.
  Box Bounds() const;
};

Box Intersection(const Box& a, const Box& b);
inline Box Grown(const Box& box, Vec2 margin) { return {box.min - margin, box.max + margin}; }
inline Box Moved(const Box& box, Vec2 offset) { return {box.min + offset, box.max + offset}; }
inline Box BoxAround(Vec2 center, Vec2 size) { return Grown({center, center}, size / 2.0F); }

inline constexpr Box kEverywhere{{-1e4F, -1e4F}, {1e4F, 1e4F}};

}  // namespace rimguard
