#pragma once

#include "engine/scene/component.h"

namespace rimguard {

// Stops the game's time. The in-level panel starts it again.
class PausePanelController final : public Component {
 private:
  void OnEnable() override { clock().scale = 0; }
};

}  // namespace rimguard
