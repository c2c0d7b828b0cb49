// The three-point contest's panels: its rounds, a lost round, and its counters over play.
#include "game/modes/three_point_panels.h"
#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "content/ui/panel.h"
#include "game/level/game_play_panel_controller.h"
#include "game/modes/three_point_contest_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Rounds = ThreePointContestOfferPanelController;

constexpr Vec2 kRoundSize{640, 170};
// With its middle 600 above the bottom, the selector spans from 70 to 1130.
constexpr Vec2 kSelectorSize{860, 1060};
// From the bottom of the safe area to the middle of the selector's place.
constexpr float kSelectorLift = 600;
// Indexed by the round, in step with ThreePointContestController::RoundName, so a change in the
// order of rounds has to be made in both.
constexpr std::array<std::string_view, 4> kRoundIcons = {"star", "medal", "crown", "trophy"};

// Builds four buttons alike and leaves it to the controller on the panel to tell passed, playable
// and locked rounds apart, through the pictures and parts stored in it here.
void BuildRoundSelector(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "threePointContestOfferPanel", Backdrop::kDimmed);
  hub.panels().threePointContestOfferPanel = panel.root;
  auto& rounds = panel.root.node().Add<Rounds>();
  // Low on the screen, so that the round to play lies in the lower half, within reach of a thumb.
  const Widget card = panel.body.Group(At(anchor::kBottom, {0, kSelectorLift}, kSelectorSize))
                          .Dialog("3 POINT CONTEST", kSelectorSize, hue::kPurple);
  card.CloseButton(
      Bind("CloseThreePointContestOfferPanel", hub, &Hub::CloseThreePointContestOfferPanel));
  // Four rounds of 170 with three gaps of 36 take 788 of the 800 in height. A fifth would not fit
  // without smaller buttons.
  const Widget column = card.Column(At({0, -40}, {700, 800}), 36, 0.5F);
  for (int round = 0; round < 4; ++round) {
    // Both looks are kept with the controller, so that it can swap a round's sprite without
    // building the button again. The button starts in the normal one.
    rounds.normalPictures[round] = ButtonPlate(hue::kOrange);
    rounds.passedPictures[round] = ButtonPlate(hue::kGreen);
    // All four buttons run the same action, and nothing in it says which round was pressed. Only
    // the round that is to be played should therefore be open to a press.
    const Widget button = WithVideoMark(
        column.Picture(rounds.normalPictures[round], Sized(kRoundSize))
            .Pressable(Bind("Claim3PointContestLevel", hub, &Hub::Claim3PointContestLevel)));
    button.Icon(kRoundIcons[round], At(anchor::kLeft, {80, 6}, Vec2(110)));
    const Widget label = button.Label(std::string(ThreePointContestController::RoundName(round)),
                                      At({15, 6}, {350, 80}), LetteringOn(hue::kOrange, 60));
    // Hidden at first, so a round looks open until the controller shows its lock.
    const Widget lock = button.Icon("lock", At(anchor::kRight, {-70, 6}, Vec2(100))).Hidden();
    rounds.roundButtons[round] = {.button = button.Get<Button>(),
                                  .picture = button.Get<Image>(),
                                  .label = label.Get<Text>(),
                                  .lock = lock};
  }
}

// The panel's text is empty and its way out is hidden when built. Both are handed to
// ContestFailedPanel, which has to fill the one and reveal the other.
void BuildFailedPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "threePointContestGameOverPanel", Backdrop::kDimmed);
  hub.panels().threePointContestGameOverPanel = panel.root;
  auto& failed = panel.root.node().Add<ContestFailedPanel>();
  const Widget card = panel.body.Dialog("3 POINT CONTEST", {880, 820}, hue::kRed);
  failed.failedText = card.Label("", At({0, 150}, {760, 110}), Lettering(78, kSunYellow));
  card.Icon("target", At({0, -20}, Vec2(200))).Rocking();
  card.VideoButton(
          "TRY AGAIN", At({0, -250}, {620, 170}),
          Bind("ClaimRestart3PointContestLevel", hub, &Hub::ClaimRestart3PointContestLevel))
      .Pulsing();
  // It hangs on the body and not on the card, so it stands at the bottom of the screen, apart from
  // the offer to try again.
  failed.closeButton =
      panel.body
          .QuietButton(
              "No thanks", At(anchor::kBottom, {0, 160}, {520, kTouchSize}),
              Bind("CloseThreePointContestGameOver", hub, &Hub::CloseThreePointContestGameOver))
          .Hidden();
}

// Under the title of the in-level panel.
void AddCounters(Hub& hub) {
  // The in-level panel must already be built and carry its controller, as both are used here
  // without a check.
  auto& play = *hub.panels().gamePlayPanel->Get<GamePlayPanelController>();
  const Widget root(*hub.panels().gamePlayPanel);
  const Widget baskets = root.Counter("ball", At(anchor::kTop, {0, -260}, {300, 100})).Hidden();
  play.threePointContestModeOne = baskets;
  // This takes the same place as the single counter above, so only one of the two modes may be
  // shown at a time. The counters of 290 at -170 and 170 leave a gap of 50 between them and fit
  // within the 640.
  const Widget timed = root.Group(At(anchor::kTop, {0, -260}, {640, 100})).Hidden();
  timed.Counter("ball", At({-170, 0}, {290, 100}));
  timed.Counter("stopwatch", At({170, 0}, {290, 100}));
  play.threePointContestModeTwo = timed;
}

}  // namespace

// The first two panels are built on the canvas, while the counters join a panel that exists
// already. The call therefore has to come after the one that sets gamePlayPanel.
void BuildThreePointPanels(Object& canvas, ButtonHandler& hub) {
  BuildRoundSelector(canvas, hub);
  BuildFailedPanel(canvas, hub);
  AddCounters(hub);
}

}  // namespace rimguard
