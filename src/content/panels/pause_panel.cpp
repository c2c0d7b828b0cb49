/*
 * Builds the pause screen: a card with a well for the settings and fever tiles, and a pulsing
 * button under it that resumes. Presses go straight to the hub, which also keeps the panel's root.
 */
#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "game/shell/pause_panel_controller.h"

namespace rimguard {

void BuildPausePanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "pausePanel");
  panel.root.node().Add<PausePanelController>();
  hub.panels().pausePanel = panel.root;

  // Two tiles of this width and the row's gap of 70 take 530 across.
  constexpr Vec2 kExtraSize{230, 216};
  const Widget card = panel.body.Dialog("Paused", {840, 680});
  const Widget extras =
      card.Picture(WellPlate(), At({0, 84}, {kButtonSize.x, 280})).Row(Stretched(), 70);
  extras.Tile({"Settings", hue::kBlue, "gear"}, Sized(kExtraSize),
              Bind("OpenSettings", hub, &ButtonHandler::OpenSettings));
  AddFeverButton(extras, Sized(kExtraSize), hub);
  card.PushButton({"Continue", hue::kGreen, "play"}, At({0, -180}, kButtonSize),
                  Bind("ResumeGame", hub, &ButtonHandler::ResumeGame))
      .Pulsing();
}

}  // namespace rimguard
