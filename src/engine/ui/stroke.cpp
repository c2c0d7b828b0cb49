#include "engine/ui/stroke.h"

#include <algorithm>

#include "engine/ui/paint/brush.h"

namespace rimguard {

void Stroke::Paint(Brush& brush) const {
  const float length = glm::distance(from, to);
  if (length == 0) return;

  // An upright pill, in a frame whose y runs along the line. A short line is thinner.
  const Vec2 along = (to - from) / length;
  const float growth = std::min(1.0F, 0.3F + length / (4 * toWidth));
  const float tail = fromWidth * growth / 2 + outline;
  const float head = toWidth * growth / 2 + outline;
  Brush own = brush;
  own.frame = {.origin = from, .axes = glm::mat2(Vec2(along.y, -along.x), along)};
  own.Draw({.box = {{-head, -tail}, {head, length + head}},
            .radius = kFullyRound,
            .fill = toColor,
            .fillBottom = fromColor,
            .outline = outline,
            .outlineColor = outlineColor,
            .taper = head - tail});
}

}  // namespace rimguard
