/*
 * Finds upright bounds by adding the absolute extents of both turned sides, and overlaps, whose
 * min passes max when the boxes are apart.
 */
#include "engine/ui/frame.h"

namespace rimguard {

Box Frame::Bounds() const {
  const Vec2 size = box.size();
  return BoxAround(ToCanvas(box.center()), glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y));
}

Box Intersection(const Box& a, const Box& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace rimguard
