#include "game/modes/three_point_panels.h"

#include "game/modes/dunk_level_panel_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr Color kLockedGrey{0.50980395F, 0.50980395F, 0.50980395F, 1};

}  // namespace

void ThreePointContestOfferPanelController::SetButtons() {
  const int round = saved().GetInt(key::kThreePointContestLevel);
  for (int i = 0; i < std::ssize(roundButtons); ++i) {
    const RoundButton& button = roundButtons[i];
    button.button->interactable = i == round;
    // A passed round keeps its colours; a locked one turns grey.
    button.button->greysOut = i > round;
    button.picture->sprite = i < round ? passedPictures[i] : normalPictures[i];
    if (i > round) {
      button.lock->Show();
      button.label->style.fill = kLockedGrey;
    }
  }
}

void ContestFailedPanel::Open(std::string_view roundName) {
  failedText->text = fmt::format("FAILED {}!", roundName);
  closeButton->Hide();
  object().Show();
  Run(ActivateRestartButton(closeButton, tuning().noThanksButtonDelay));
}

}  // namespace rimguard
