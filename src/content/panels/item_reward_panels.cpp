// The six panels that offer, after a win, the item that the level carried.
#include <array>

#include "content/items/item_model.h"
#include "content/panels/panels.h"
#include "content/panels/reward_pieces.h"
#include "game/rewards/item_offers.h"
#include "game/rewards/item_reward_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

// Holds what differs in looks and claim; the rest comes from OfferOf(kind). claimName must spell
// the method that claim points to, as Bind gets both.
struct ItemPanelLook {
  MainCategories kind;
  const char* panelName;
  const char* title;
  void (Hub::*claim)();
  const char* claimName;
};

constexpr std::array<ItemPanelLook, 6> kLooks{{
    {MainCategories::Player, "characterRewardPanel", "New Player!", &Hub::ClaimCharacterReward,
     "ClaimCharacterReward"},
    {MainCategories::Sneaker, "sneakerRewardPanel", "New Sneakers!", &Hub::ClaimSneakerReward,
     "ClaimSneakerReward"},
    {MainCategories::Hat, "hatRewardPanel", "New Hat!", &Hub::ClaimHatReward, "ClaimHatReward"},
    {MainCategories::Sleeve, "sleeveRewardPanel", "New Sleeve!", &Hub::ClaimSleeveReward,
     "ClaimSleeveReward"},
    {MainCategories::Bag, "bagRewardPanel", "New Bag!", &Hub::ClaimBagReward, "ClaimBagReward"},
    {MainCategories::Ball, "ballRewardPanel", "New Ball!", &Hub::ClaimBallReward,
     "ClaimBallReward"},
}};

// The category is a template argument, so it must be known at compile time; ControllerFor turns
// the run-time kind into one. The base reference lets the builder treat all six controllers alike.
template <MainCategories kKind>
ItemRewardPanelController& AddController(Object& root) {
  return root.Add<ItemRewardPanelOf<kKind>>();
}

ItemRewardPanelController& ControllerFor(MainCategories kind, Object& root) {
  switch (kind) {
    case MainCategories::Player: return AddController<MainCategories::Player>(root);
    case MainCategories::Sneaker: return AddController<MainCategories::Sneaker>(root);
    case MainCategories::Hat: return AddController<MainCategories::Hat>(root);
    case MainCategories::Sleeve: return AddController<MainCategories::Sleeve>(root);
    case MainCategories::Bag: return AddController<MainCategories::Bag>(root);
    // Ball arrives here, and so would any category without a case of its own: a new one needs its
    // case above, or it gets the Ball controller.
    default: return AddController<MainCategories::Ball>(root);
  }
}

void BuildItemRewardPanel(Object& canvas, Hub& hub, const RenderTexturePtr& view,
                          const ItemPanelLook& look) {
  const ItemOffer& offer = OfferOf(look.kind);
  const Panel panel = AddPanel(canvas, look.panelName, Backdrop::kDimmed);
  // offer.panel is a pointer to a member of the hub's panels, so this one line fills a different
  // field for each kind.
  hub.panels().*offer.panel = panel.root;
  ItemRewardPanelController& controller = ControllerFor(look.kind, panel.root.node());
  const MainCategories kind = look.kind;
  // Both lambdas outlive this call, so they copy kind. The second also holds the world by
  // reference, so the world must outlast the controller's use of it.
  controller.visual = [kind](World& world, int code) -> Object& {
    return BuildRewardVisual(world, kind, code);
  };
  controller.visualName = [&world = canvas.world(), kind](int code) {
    return ItemName(world, kind, code);
  };
  controller.visualCount = offer.count();

  const Widget card = panel.body.Dialog(look.title, {900, 1180}, hue::kPurple);
  const Widget stage = card.Picture(WellPlate(50), At({0, 150}, {780, 700}));
  stage.Sunburst(Sized(Vec2(900)), kSunYellow.WithAlpha(0.7F));
  // All six panels show the one texture that the caller passed in, so they cannot show different
  // items at the same time.
  stage.View(Stretched(Vec2(10))).Get<RawImage>().texture = view;
  card.Badge("FREE", At(anchor::kTopRight, {-80, -90}, {200, 80}), hue::kGreen).Rocking();

  const Widget claim = card.VideoButton("Claim", At(anchor::kBottom, {0, 160}, kButtonSize),
                                        Bind(look.claimName, hub, look.claim))
                           .Pulsing();
  // Hangs on the body, not on the card, and starts hidden; the controller keeps a reference to it
  // besides its place in the button list. LoseReward gets the offer's own noThanks, so one hub
  // method serves all six panels.
  const Widget decline =
      panel.body
          .QuietButton("No thanks", At(anchor::kBottom, {0, 130}, {460, kTouchSize}),
                       Bind("LoseReward", hub, &Hub::LoseReward, std::string(offer.noThanks)))
          .Hidden()
          .PoppingIn();
  controller.noThanksButton = decline;
  controller.buttons = {claim.Get<Button>(), decline.Get<Button>()};
}

}  // namespace

void BuildItemRewardPanels(Object& canvas, ButtonHandler& hub, const RenderTexturePtr& view) {
  for (const ItemPanelLook& look : kLooks) BuildItemRewardPanel(canvas, hub, view, look);
}

}  // namespace rimguard
