#pragma once

#include "game/common/game_component.h"

namespace rimguard {

// Offers to go on for a video, and after a while lets the player give up instead.
class SecondChancePanelController final : public GameComponent {
 public:
  Ref<Object> restartButton;

 private:
  void OnStart() override {
    After(tuning().noThanksButtonDelay, [this] { restartButton->Show(); });
  }
};

}  // namespace rimguard
