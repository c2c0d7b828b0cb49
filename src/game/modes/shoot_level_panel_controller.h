#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

// The offer of a shot challenge at one spot. Each time it closes, the offers move on to the next
// spot and the next kind.
class ShootLevelPanelController final : public GameComponent {
 public:
  Ref<Object> restartButton;
  Ref<Text> promptText;
  std::string ShotSelection;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool open_ = false;
};

}  // namespace rimguard
