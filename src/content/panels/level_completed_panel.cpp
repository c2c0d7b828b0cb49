// The level-completed panel. It leaves the middle clear for the winner's dance.

#include "content/panels/panels.h"
#include "content/panels/reward_pieces.h"
#include "content/panels/shared_pieces.h"
#include "game/rewards/level_completed_panel_controller.h"

namespace rimguard {
namespace {

using Controller = LevelCompletedPanelController;
using Hub = ButtonHandler;

void AddHeading(Controller& completed, const Widget& body) {
  // A group without size: the children's offsets count from a point 370 below the top edge, so the
  // heading moves as one.
  const Widget heading = body.Group(At(anchor::kTop, {0, -370}, Vec2(0)));
  heading.Sunburst(At({0, 60}, Vec2(1000)));
  // The stars pop from left to right, at 0.25, 0.4 and 0.55, though the middle one is added last.
  // Being last, it lies over the other two.
  heading.Icon("star", At({-170, 118}, Vec2(170))).Tilted(16).PoppingIn(0.25F);
  heading.Icon("star", At({170, 118}, Vec2(170))).Tilted(-16).PoppingIn(0.55F);
  heading.Icon("star", At({0, 162}, Vec2(220))).PoppingIn(0.4F);
  completed.levelText = heading.Ribbon("", Sized({680, 160})).PoppingIn();
  heading.Label("COMPLETED!", At({0, -160}, {900, 130}), Lettering(120, kSunYellow))
      .PoppingIn(0.15F);
}

void AddClaims(Controller& completed, const Widget& body, Hub& hub) {
  completed.bars =
      AddRewardBars(body, 370, Bind("ClaimCollectableReward", hub, &Hub::ClaimCollectableReward),
                    completed.rewardText);
  const Widget decline =
      body.Picture(QuietPlate(), At(anchor::kBottom, {0, 150}, {600, kTouchSize}))
          .Pressable(Bind("GetLevelEarning", hub, &Hub::GetLevelEarning));
  decline.Label("No thanks", At({-120, 0}, {290, 70}), Lettering(54));
  completed.earningText = decline.Label("", At({150, 0}, {230, 70}), GemLettering(60));
  // Hidden and PoppingIn hand back the same widget, so the decline added to the buttons below is
  // the one hidden here.
  completed.noThanksButton = decline.Hidden().PoppingIn();
  // This dereferences all three bars, so AddRewardBars must have filled completed.bars by now.
  for (const Ref<Object>& bar : {completed.bars.staticRewardBar, completed.bars.dynamicRewardBarV1,
                                 completed.bars.dynamicRewardBarV2}) {
    completed.buttons.emplace_back(Widget(*bar).Get<Button>());
  }
  completed.buttons.push_back(decline);
}

// The four pictures lie in one spot and all start hidden. The picture of round n has index n - 1.
void AddContestPictures(Controller& completed, const Widget& body) {
  for (const char* icon : {"star", "medal", "crown", "trophy"}) {
    const Widget picture =
        body.Group(At(anchor::kBottom, {0, 480}, Vec2(0))).Hidden().PoppingIn(0.3F);
    picture.Sunburst(Sized(Vec2(620)));
    picture.Icon(icon, At({0, 20}, Vec2(260)));
    // The size is read before the push: the star finds 0 and says Round 1, the trophy finds 3 and
    // says Round 4. Reordering the icons changes which round gets which, but the numbers still run
    // from 1 to 4.
    picture.Badge(fmt::format("Round {}", completed.contestPictures.size() + 1),
                  At({0, -160}, {320, 84}), hue::kPurple);
    completed.contestPictures.push_back(picture);
  }
}

void AddHalloweenPieces(Controller& completed, const Widget& body, Hub& hub) {
  // The new and the old record are alternatives in this one place, and both start hidden.
  const Place mark = At(anchor::kTop, {0, -680}, {520, 100});
  completed.newRecordMark = body.Badge("NEW RECORD!", mark, hue::kOrange).Hidden().Rocking();
  const Widget oldRecord = body.Badge("", mark, hue::kPurple).Hidden();
  completed.oldRecordMark = oldRecord;
  completed.oldRecordText = oldRecord;

  const Widget replay =
      body.VideoButton("Play again", At(anchor::kBottom, {0, 600}, {560, 150}),
                       Bind("ClaimRestartHalloweenLevel", hub, &Hub::ClaimRestartHalloweenLevel));
  completed.replayButton = replay.Hidden();
  completed.buttons.push_back(replay);
  completed.exitButton =
      body.QuietButton("Exit", At(anchor::kBottom, {0, 370}, {400, kTouchSize}),
                       Bind("CloseHalloweenLevel", hub, &Hub::CloseHalloweenLevel))
          .Hidden()
          .PoppingIn();
}

}  // namespace

void BuildLevelCompletedPanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "levelCompletedPanel", Backdrop::kShaded);
  auto& completed = panel.root.node().Add<Controller>();
  hub.panels().levelCompletedPanel = panel.root;

  AddHeading(completed, panel.body);
  completed.LevelStoryUI = AddCourtStory(panel.body, 700);
  AddContestPictures(completed, panel.body);
  // This call and the next two append to completed.buttons, so their order fixes the list: replay,
  // the three bars, the decline, then settings.
  AddHalloweenPieces(completed, panel.body, hub);
  AddClaims(completed, panel.body, hub);
  completed.buttons.push_back(AddSettingsButton(panel.body, TopLeftButton(), hub));
  completed.gemCounter = AddGemCounter(panel);
}

}  // namespace rimguard
