#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"
#include "game/modes/dunk_animation.h"

namespace rimguard {

// The offer of a dunk level: it names the move, plays it in miniature, and lets the player decline
// only after a while. Each time it closes, the offers move on to the next move and the next kind.
class DunkLevelPanelController final : public GameComponent {
 public:
  // The no-thanks button.
  Ref<Object> restartButton;
  Ref<Text> promptText;
  // Shows what the miniature's camera draws.
  Ref<RawImage> preview;
  Template<rimguard::DunkAnimation> DunkAnimation;

  Ref<rimguard::DunkAnimation> dunkAnimationObject;
  std::string DunkSelection;

  // The question that the panel asks for a move.
  static std::string_view PromptOf(std::string_view move);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RemoveAnimation();
};

// The offers take turns in this order, and the moves in theirs.
void AdvanceOfferRotation(GameComponent& offer, std::string_view indexKey, int listLength);

// After the tuned delay, the way to decline an offer appears.
Sequence ActivateRestartButton(Ref<Object> button, float seconds);

}  // namespace rimguard
