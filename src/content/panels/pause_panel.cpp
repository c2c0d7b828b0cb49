#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "game/shell/pause_panel_controller.h"

namespace rimguard {

void BuildPausePanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "pausePanel");
  panel.root.node().Add<PausePanelController>();
  hub.pausePanel = panel.root;

  const Widget card = panel.body.Dialog("Paused", {840, 680});
  const Widget extras =
      card.Picture(WellPlate(), At({0, 100}, {kButtonSize.x, 260})).Row(Stretched(), 70);
  extras.Tile({"Settings", hue::kBlue, "gear"}, Sized(kTileSize),
              Bind("OpenSettings", hub, &ButtonHandler::OpenSettings));
  AddFeverButton(extras, Sized(kTileSize), hub);
  card.PushButton({"Continue", hue::kGreen, "play"}, At({0, -170}, kButtonSize),
                  Bind("ResumeGame", hub, &ButtonHandler::ResumeGame))
      .Pulsing();
}

}  // namespace rimguard
