// The consolation after a lost level: gems, plain or multiplied, and then the restart.
#include "content/panels/panels.h"
#include "content/panels/reward_pieces.h"
#include "game/rewards/rewarded_game_over_panel_controller.h"

namespace rimguard {

void BuildRewardedGameOverPanel(Object& canvas, ButtonHandler& hub) {
  using Hub = ButtonHandler;
  const Panel panel = AddPanel(canvas, "rewardedGameOverPanel", Backdrop::kShaded);
  auto& over = panel.root.node().Add<RewardedGameOverPanelController>();
  hub.panels().rewardedGameOverPanel = panel.root;

  // A point 420 below the top edge; icon, ribbon and text are placed round it and move together if
  // it is shifted.
  const Widget heading = panel.body.Group(At(anchor::kTop, {0, -420}, Vec2(0)));
  heading.Icon("broken_heart", At({0, 170}, Vec2(200))).Bobbing();
  heading.Ribbon("Level Failed", Sized({680, 160}), hue::kRed).PoppingIn();
  heading.Label("Take your gems!", At({0, -150}, {900, 110}), Lettering(90, kGemCyan))
      .PoppingIn(0.15F);

  // The bars are kept by the controller, and the plain claim's label is written straight into its
  // `rewardText`. 370 is the height of the claim buttons' centres.
  over.bars = AddRewardBars(
      panel.body, 370,
      Bind("ClaimGameOverCollectableReward", hub, &Hub::ClaimGameOverCollectableReward),
      over.rewardText);
  const Widget decline =
      panel.body.Picture(QuietPlate(), At(anchor::kBottom, {0, 150}, {600, kTouchSize}))
          .Pressable(Bind("GetGameOverLevelEarning", hub, &Hub::GetGameOverLevelEarning));
  // Caption and amount sit side by side: the caption ends 25 right of the middle and the amount
  // starts at 35.
  decline.Label("No thanks", At({-120, 0}, {290, 70}), Lettering(54));
  over.earningText = decline.Label("", At({150, 0}, {230, 70}), GemLettering(60));
  // Starts hidden, so the way to decline is not offered until something shows it.
  over.noThanksButton = decline.Hidden().PoppingIn();
  for (const Ref<Object>& bar :
       {over.bars.staticRewardBar, over.bars.dynamicRewardBarV1, over.bars.dynamicRewardBarV2}) {
    over.buttons.emplace_back(Widget(*bar).Get<Button>());
  }
  // Added after the loop, so the decline is the last entry, behind those of the three bars.
  over.buttons.push_back(decline);

  // It has the same centre as the claims, 370 up, and would lie over them, so it starts hidden
  // too.
  over.restartButton = panel.body
                           .PushButton({"Try again", hue::kGreen, "restart"},
                                       At(anchor::kBottom, {0, 370}, kButtonSize),
                                       Bind("RestartGame", hub, &Hub::RestartGame))
                           .Pulsing()
                           .Hidden()
                           .PoppingIn();
  over.gemCounter = AddGemCounter(panel);
}

}  // namespace rimguard
