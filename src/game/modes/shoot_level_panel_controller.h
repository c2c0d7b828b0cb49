#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"
#include "game/modes/shoot_animation.h"

namespace rimguard {

// The offer of a shot challenge at one spot. Each time it closes, the offers move on to the next
// spot and the next kind.
class ShootLevelPanelController final : public GameComponent {
 public:
  Ref<Object> restartButton;
  Ref<Text> promptText;
  // Shows what the miniature's camera draws.
  Ref<RawImage> preview;
  Template<rimguard::ShootAnimation> ShootAnimation;
  Ref<rimguard::ShootAnimation> shootAnimationObject;
  std::string ShotSelection;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RemoveAnimation();
};

}  // namespace rimguard
