#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace rimguard {

// Reports what the pointer does over its node's rectangle. Any handler may be left empty.
class PointerArea final : public Component {
 public:
  std::function<void()> onDown;
  // Released over it, wherever the press began.
  std::function<void()> onUp;
  // The pointer is only anywhere while it is held: a press enters first, a release exits last.
  std::function<void()> onEnter;
  std::function<void()> onExit;
};

}  // namespace rimguard
