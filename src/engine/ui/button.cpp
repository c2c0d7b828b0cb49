/*
 * Sets the depression to 1 at once while the button is held, then lowers it evenly to 0 over 0.1
 * real seconds.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace rimguard {
namespace {

constexpr float kRiseSeconds = 0.1F;

}  // namespace

void Button::OnUpdate() {
  const bool held = world().Shared<UiSystem>().IsHeld(*this);
  depression_ = held ? 1 : std::max(0.0F, depression_ - clock().realDelta() / kRiseSeconds);
}

}  // namespace rimguard
