#pragma once

#include "engine/scene/component.h"

namespace rimguard {

// Keeps its node, whose parent must cover the screen, clear of notches and system bars.
class SafeAreaFitter final : public Component {
 protected:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace rimguard
