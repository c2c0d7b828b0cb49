#pragma once

#include "engine/scene/world.h"

namespace rimguard {

// Keeps the first of its objects for as long as the process lives, and removes later ones.
class VersionController final : public Component {
 private:
  void OnCreate() override {
    const VersionController* first = world().First<VersionController>();
    if (first != nullptr && first != this) {
      object().Destroy();
    } else {
      object().KeepAcrossScenes();
    }
  }
};

}  // namespace rimguard
