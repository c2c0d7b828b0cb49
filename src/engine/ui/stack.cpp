/*
 * Adds up the shown children's sizes and the gaps between them, then walks the children again to
 * place each one's middle along the axis. Only sizes before scaling count, and the other axis is
 * left alone.
 */
#include "engine/ui/stack.h"

#include <algorithm>

#include "engine/ui/rect.h"

namespace rimguard {

void Stack::Arrange() {
  const int axis = direction == Direction::kRight ? 0 : 1;
  const float sign = direction == Direction::kRight ? 1 : -1;

  // Starts one gap short, since every child adds one: two of 100 with a spacing of 10 make 210.
  float length = -spacing;
  for (const Object* child : object().children()) {
    if (child->shownSelf()) length += RectOf(*child).size[axis] + spacing;
  }
  Rect& rect = RectOf(*this);
  if (fitsChildren) rect.size[axis] = std::max(length, 0.0F);

  const float room = rect.extent()[axis];
  // Measured from the node's middle: a line of 210 centred in 400 starts at -105.
  float start = (room - length) * alignment - room / 2;
  for (Object* child : object().children()) {
    if (!child->shownSelf()) continue;
    const float size = RectOf(*child).size[axis];
    Vec3 position = child->localPosition();
    position[axis] = sign * (start + size / 2);
    child->SetLocalPosition(position);
    start += size + spacing;
  }
}

}  // namespace rimguard
