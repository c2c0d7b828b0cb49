#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_component.h"

namespace rimguard {

struct RoundButton {
  Ref<Button> button;
  Ref<Image> picture;
  Ref<Text> label;
  Ref<Object> lock;
};

// The three-point contest's four rounds: those won this cycle passed, the current one playable and
// the later ones locked.
class ThreePointContestOfferPanelController final : public GameComponent {
 public:
  std::array<RoundButton, 4> roundButtons;
  // By round.
  std::array<Sprite, 4> normalPictures;
  std::array<Sprite, 4> passedPictures;

  void SetButtons();

 private:
  void OnEnable() override { SetButtons(); }
  void MakePassed(int round);
  void MakePlayable(int round);
  void MakeLocked(int round);
};

// The panel of a lost round: it names the round, and offers to leave only after a while.
class ContestFailedPanel final : public GameComponent {
 public:
  Ref<Text> failedText;
  Ref<Object> closeButton;

  void Open(std::string_view roundName);
};

}  // namespace rimguard
