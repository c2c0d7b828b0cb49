/*
 * Shows where the player stands in the contest and reports a lost round. The offer panel derives
 * every button from the saved round each time it is enabled and keeps no progress of its own; the
 * failed panel is opened from outside with the round's name.
 */
#include "game/modes/three_point_panels.h"

#include "game/modes/dunk_level_panel_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// 130 of 255 in each channel.
constexpr Color kLockedGrey{0.50980395F, 0.50980395F, 0.50980395F, 1};

}  // namespace

void ThreePointContestOfferPanelController::SetButtons() {
  // With round 2 saved, buttons 0 and 1 are passed, 2 is playable and 3 is locked.
  const int round = saved().GetInt(key::kThreePointContestLevel);
  for (int i = 0; i < std::ssize(roundButtons); ++i) {
    if (i < round) MakePassed(i);
    if (i == round) MakePlayable(i);
    if (i > round) MakeLocked(i);
  }
}

// A passed round keeps its colours and its lock as they are.
void ThreePointContestOfferPanelController::MakePassed(int round) {
  const RoundButton& button = roundButtons[round];
  button.button->interactable = false;
  // A passed button cannot be pressed, yet its picture must not fade like a locked one's.
  button.button->greysOut = false;
  button.picture->sprite = passedPictures[round];
}

void ThreePointContestOfferPanelController::MakePlayable(int round) {
  const RoundButton& button = roundButtons[round];
  button.button->interactable = true;
  button.picture->sprite = normalPictures[round];
}

void ThreePointContestOfferPanelController::MakeLocked(int round) {
  const RoundButton& button = roundButtons[round];
  button.lock->Show();
  button.button->interactable = false;
  button.button->greysOut = true;
  button.picture->sprite = normalPictures[round];
  button.label->style.fill = kLockedGrey;
}

void ContestFailedPanel::Open(std::string_view roundName) {
  failedText->text = fmt::format("FAILED {}!", roundName);
  // Hidden before the panel shows, so the button is not seen until its delay is over.
  closeButton->Hide();
  object().Show();
  Run(ActivateRestartButton(closeButton, tuning().noThanksButtonDelay));
}

}  // namespace rimguard
