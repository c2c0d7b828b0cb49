// What a lost level may lead to: a second chance, a skip, or the end.
#include <utility>

#include "content/panels/panels.h"
#include "content/ui/panel.h"
#include "game/rewards/second_chance_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

constexpr Place kMainButton{{0, -290}, kButtonSize};

// Builds the part that the three panels share and returns the card, so that each caller can add
// its own buttons. The room below the words is left for the main one, at -290.
Widget AddVerdict(const Panel& panel, std::string title, const Hue& hue, std::string_view icon,
                  std::string words) {
  const Widget card = panel.body.Dialog(std::move(title), {860, 900}, hue);
  const Widget stage = card.Picture(ChipPlate({hue.base, hue.dark, hue.dark, hue.ink}, 40),
                                    At({0, 140}, {720, 380}));
  const Widget window = stage.Group(Stretched(Vec2(14)));
  // The sunburst is 760 across and the stage only 720 by 380, so without clipping its rays would
  // spill over the card.
  window.Get<Rect>().clipsChildren = true;
  window.Sunburst(Sized(Vec2(760)), kWhite.WithAlpha(0.5F));
  window.Picture({.icon = icon, .shadow = 14}, Sized(Vec2(250))).Bobbing();
  card.Label(std::move(words), At({0, -122}, {740, 100}), Prose(54));
  return card;
}

// The offset of -120 from the bottom edge puts the button below the card. panelName goes to the
// hub with the press, so one method can serve both panels.
Widget AddGiveUp(const Widget& card, Hub& hub, const char* panelName) {
  return card.QuietButton(
      "Restart", At(anchor::kBottom, {0, -120}, {420, kTouchSize}),
      Bind("SecondChanceRestartGame", hub, &Hub::SecondChanceRestartGame, panelName));
}

void BuildSecondChancePanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "secondChancePanel");
  hub.panels().secondChancePanel = panel.root;
  const Widget card =
      AddVerdict(panel, "Second Chance", hue::kPurple, "heart", "Get back in the game!");
  card.VideoButton("Continue", kMainButton, Bind("ClaimSecondChance", hub, &Hub::ClaimSecondChance))
      .Pulsing();
  // Restart starts hidden, and the controller holds it so that it can be brought in later. The
  // skip panel adds no controller and shows its Restart at once.
  panel.root.node().Add<SecondChancePanelController>().restartButton =
      AddGiveUp(card, hub, "SecondChancePanel").Hidden().PoppingIn();
}

void BuildSkipLevelPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "skipLevelPanel");
  hub.panels().skipLevelPanel = panel.root;
  const Widget card = AddVerdict(panel, "So Close!", hue::kBlue, "skip", "Skip it, or try again?");
  card.VideoButton("Skip level", kMainButton, Bind("ClaimSkipLevel", hub, &Hub::ClaimSkipLevel))
      .Pulsing();
  AddGiveUp(card, hub, "SkipLevelPanel");
}

void BuildGameOverPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "gameOverPanel");
  hub.panels().gameOverPanel = panel.root;
  // This panel has no separate Restart: its main button already restarts, through the same hub
  // method as the restart button in the level.
  AddVerdict(panel, "Game Over", hue::kRed, "broken_heart", "You'll stop them next time!")
      .PushButton({"Try again", hue::kGreen, "restart"}, kMainButton,
                  Bind("RestartGame", hub, &Hub::RestartGame))
      .Pulsing();
}

}  // namespace

void BuildLostLevelPanels(Object& canvas, ButtonHandler& hub) {
  BuildSecondChancePanel(canvas, hub);
  BuildSkipLevelPanel(canvas, hub);
  BuildGameOverPanel(canvas, hub);
}

}  // namespace rimguard
