// The offers of a bonus level, each with its miniature, which open in place of the main menu.
#include "content/modes/mode_diorama.h"
#include "content/panels/panels.h"
#include "content/ui/panel.h"
#include "game/modes/dunk_level_panel_controller.h"
#include "game/modes/shoot_level_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

constexpr Vec2 kCardSize{940, 1120};
// The window is 28 larger than this each way and the view is inset by 14 a side, which brings the
// picture back to exactly 840 by 840, with the well's rim showing around it.
constexpr Vec2 kViewSize{840, 840};

// The widgets of an offer that its panel's controller needs to reach later.
struct Offer {
  Widget prompt;
  Widget view;
  Widget noThanks;
};

// A card with the miniature in a window, the prompt on its ribbon, and the claim under it.
Offer AddOffer(const Panel& panel, Action claim, Action decline) {
  const Widget body = panel.body;
  body.Sunburst(At(anchor::kTop, {0, -150}, Vec2(900)));
  body.Ribbon("BONUS LEVEL", At(anchor::kTop, {0, -130}, {620, 130}), hue::kPurple).PoppingIn();
  // The group has no size and serves only as an anchor, lifting the card's centre 120 above the
  // middle to leave room for the buttons below.
  const Widget card = body.Group(At({0, 120}, Vec2(0))).Dialog("", kCardSize, hue::kOrange);
  const Widget window = card.Picture(WellPlate(48), At({0, -50}, kViewSize + Vec2(28)));
  const Widget view = window.View(Stretched({14, 14}));
  view.Get<RawImage>().cornerRadius = 40;
  body.VideoButton("PLAY", At(anchor::kBottom, {0, 360}, kButtonSize), std::move(claim))
      .Pulsing()
      .PoppingIn(0.2F);
  // Starts hidden; the panel's controller receives it as restartButton, and it pops in when shown.
  const Widget noThanks =
      body.QuietButton("No thanks", At(anchor::kBottom, {0, 150}, {520, kTouchSize}),
                       std::move(decline))
          .Hidden()
          .PoppingIn();
  // The order must match Offer's fields. All three are Widgets, so the compiler would accept a
  // swap, and the controller would then look for its text or picture on the wrong one.
  return {card, view, noThanks};
}

void BuildDunkOffer(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "dunkLevelPanel", Backdrop::kShaded);
  hub.panels().dunkLevelPanel = panel.root;
  // Declining either offer calls the same LoseReward; the bound word, "Dunk" here and "Shot" in
  // the other panel, tells it which one was turned down.
  const Offer offer = AddOffer(panel, Bind("ClaimDunkLevel", hub, &Hub::ClaimDunkLevel),
                               Bind("LoseReward", hub, &Hub::LoseReward, "Dunk"));
  auto& controller = panel.root.node().Add<DunkLevelPanelController>();
  controller.promptText = offer.prompt.Get<Text>();
  controller.preview = offer.view.Get<RawImage>();
  controller.restartButton = offer.noThanks;
  // The builder itself is stored, not its result, so making this panel doesn't build the
  // miniature.
  controller.DunkAnimation = BuildDunkDiorama;
}

// The twin of the dunk offer, with its own claim, controller and miniature. A change to the shared
// layout belongs in AddOffer, where it reaches both.
void BuildShotOffer(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "shotLevelPanel", Backdrop::kShaded);
  hub.panels().shotLevelPanel = panel.root;
  const Offer offer = AddOffer(panel, Bind("ClaimShotLevel", hub, &Hub::ClaimShotLevel),
                               Bind("LoseReward", hub, &Hub::LoseReward, "Shot"));
  auto& controller = panel.root.node().Add<ShootLevelPanelController>();
  controller.promptText = offer.prompt.Get<Text>();
  controller.preview = offer.view.Get<RawImage>();
  controller.ShootAnimation = BuildShootDiorama;
  controller.restartButton = offer.noThanks;
}

}  // namespace

void BuildBonusOfferPanels(Object& canvas, ButtonHandler& hub) {
  BuildDunkOffer(canvas, hub);
  BuildShotOffer(canvas, hub);
}

}  // namespace rimguard
