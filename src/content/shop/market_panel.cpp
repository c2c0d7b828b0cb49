// The shop: the preview over the grid, side buttons down both edges, the page tabs of each side
// button, and the buttons that unlock.
#include "content/panels/panels.h"
#include "content/shop/market_stage.h"
#include "content/shop/market_widgets.h"
#include "content/shop/slot_pictures.h"
#include "content/ui/panel.h"
#include "game/common/tags.h"
#include "game/rewards/gem_counter.h"
#include "game/shop/render_texture_rescaler.h"

namespace rimguard {
namespace {

using M = MainCategories;
using P = PageCategories;
using Shop = MarketController;

// `mainTab` is the argument for ChangeMainTab and belongs to another numbering than the page tab
// codes in kTabs: 1 is the sneaker side here, but the "Star" page of players there.
struct SideLook {
  std::string_view icon;
  int mainTab;
  bool left;
};

// By SideTab.
constexpr std::array<SideLook, kSideCount> kSides = {{
    {"shirt", 0, true},
    {"sneaker", 1, true},
    {"cap", 2, true},
    {"ball", 9, true},
    {"target", 14, true},
    {"pumpkin", 16, false},
    {"medal", 17, false},
    {"tree", 18, false},
}};

// `code` is the index into the shop's pageTabs as well as the argument for ChangeTab. The
// functions that fill the tabs repeat these codes, so a code changed here must be changed there
// too.
struct TabLook {
  int code;
  std::string_view label;
};

// The page tabs of each side button.
const std::array<std::vector<TabLook>, kSideCount> kTabs = {{
    {{1, "Star"}, {9, "All-Star"}, {10, "Epic"}},
    {{2, "Star"}, {4, "All-Star"}, {5, "Epic"}},
    {{12, "Hats"}, {11, "Bags"}, {13, "Sleeves"}},
    {{6, "Star"}, {7, "All-Star"}, {8, "Epic"}},
    {{14, "Hoops"}, {15, "Stickers"}},
    {},
    {},
    {},
}};

// Makes the button and, apart from it, the group that its side's contents go into. AddTabButtons,
// AddTabs and AddNewItemTags reach that group or the button through `shop.sideButtons`, so this
// has to run before them.
void AddSideButton(Shop& shop, const Widget& body, const Widget& column, SideTab side) {
  const SideLook& look = kSides[side];
  const Widget button =
      column.IconButton(look.icon, At(Vec2(0), kIconButtonSize),
                        Bind("ChangeMainTab", shop, &Shop::ChangeMainTab, look.mainTab));
  SideButton& view = shop.sideButtons[side];
  view.button = button;
  view.image = button;
  view.normal = ButtonPlate(hue::kBlue, 0.3F * kIconButtonSize.y);
  view.active = ButtonPlate(hue::kGold, 0.3F * kIconButtonSize.y);
  const Widget sale = button.Badge("SALE", At(anchor::kTop, {0, 4}, {128, 46})).Tilted(-8).Hidden();
  // One badge widget fills three fields, each taking from it the part of its own type.
  view.saleBadge = sale;
  view.saleImage = sale;
  view.saleText = sale;
  // It hangs on the body and not on the button's column, since the grid and the tabs are laid out
  // over the whole body.
  view.tab = body.Group().Hidden();
}

void AddTabButtons(Shop& shop, SideTab side) {
  const std::vector<TabLook>& tabs = kTabs[side];
  // The three showcase sides have no page tabs. Leaving here also keeps the width below from being
  // divided by zero.
  if (tabs.empty()) return;
  // The tabs share 760: three of them get 760 / 3 - 16, about 237 each, and two get 364.
  const float width = 760.0F / static_cast<float>(tabs.size()) - 16;
  const Widget row =
      Widget(*shop.sideButtons[side].tab).Row(At(anchor::kTop, {0, -762}, {760, 130}), 16);
  for (const TabLook& tab : tabs) {
    const Widget slot = row.Group(Sized({width, 130}));
    // The gold plate is added before the button and reaches 8 beyond it, so that it shows as a rim
    // around the chosen tab. Its parent is the slot, which AddNewItemTags relies on to find the
    // epic tab.
    shop.pageTabs[tab.code].selectedImage =
        slot.Picture(ChipPlate(hue::kGold, 36), Stretched({-8, -8})).Hidden();
    slot.PushButton({std::string(tab.label), hue::kPurple}, At(Vec2(0), {width, 130}),
                    Bind("ChangeTab", shop, &Shop::ChangeTab, tab.code));
  }
}

// One element a page tab shows, over the whole body, which holds its grid and buy button.
Widget AddElement(Shop& shop, const Widget& sideRoot, int tabCode) {
  const Widget element = sideRoot.Group().Hidden();
  shop.pageTabs[tabCode].elements.emplace_back(element);
  return element;
}

// The button has no text of its own, because its face holds a caption and the prices as separate
// labels. The prices start empty and the button hidden, so the shop has to fill and show them.
// `category` is what BuyRandomItem receives when it is pressed.
BuyButton AddBuyButton(Shop& shop, const Widget& parent, std::string category) {
  const Widget button =
      parent.PushButton({"", hue::kGreen}, At(anchor::kBottom, {-120, 110}, {520, 160}),
                        Bind("BuyRandomItem", shop, &Shop::BuyRandomItem, category));
  const Widget face = button.Group(FaceOf({20, 16}));
  face.Label("Random", At({-165, 0}, {170, 60}), LetteringOn(hue::kGreen, 42));
  // Under a sale the normal price moves up and to the left, small, over the sale price.
  const Widget prices = face.Group(At({80, 0}, {300, 130}));
  BuyButton buy;
  buy.priceText = prices.Label("", At(Vec2(0), {200, 70}), GemLettering(58));
  // The sale price has a block of its own, so that it can be shown or hidden without touching the
  // normal price.
  const Widget sale = prices.Group().Hidden();
  buy.saleBlock = sale;
  buy.salePriceText = sale.Label("", At({40, -20}, {200, 70}), GemLettering(58));
  buy.button = button.Hidden();
  return buy;
}

// `videoType` names the random unlock that a video pays for here; empty where none does.
void SetBuy(Shop& shop, P kind, const Widget& parent, std::string category,
            std::string videoType = "") {
  BuyButton& buy = shop.buyButtons[static_cast<int>(kind)];
  // This replaces the whole entry, so the video button has to be stored after it or it would be
  // lost.
  buy = AddBuyButton(shop, parent, std::move(category));
  if (videoType.empty()) return;
  buy.videoButton = parent
                        .VideoButton("Random", At(anchor::kBottom, {-120, 290}, {420, 150}),
                                     Bind("WatchVideoToBuyRandom", shop,
                                          &Shop::WatchVideoToBuyRandom, std::move(videoType)))
                        .Hidden();
}

// The three player tabs have a pager each but share one shelf. Their pages are joined in the order
// of their first positions, 0, 6, 12, 18, 24, 30 and then the second epic page. That last place
// matters: AddNewItemTags takes the shelf's last page for the newest players.
void AddPlayerTabs(Shop& shop, const Widget& side) {
  const Widget star = AddElement(shop, side, 1);
  shop.pagers[kStarPlayerPager].tab = star;
  auto pages = AddPager(shop, star, kStarPlayerPager, M::Player, {0, 6}, "SelectPlayer");
  // Of the player tabs, this one alone sells for gems; the other two get a hint in place of a buy
  // button.
  SetBuy(shop, P::StarPlayer, star, "Player");
  const Widget allStar = AddElement(shop, side, 9);
  shop.pagers[kAllStarPlayerPager].tab = allStar;
  for (auto& page :
       AddPager(shop, allStar, kAllStarPlayerPager, M::Player, {12, 18, 24}, "SelectPlayer")) {
    pages.push_back(std::move(page));
  }
  AddTabHint(allStar, "PLAY MORE LEVELS TO UNLOCK");
  const Widget epic = AddElement(shop, side, 10);
  shop.pagers[kEpicPlayerPager].tab = epic;
  for (auto& page :
       AddPager(shop, epic, kEpicPlayerPager, M::Player, {30, kSecondEpicFirst}, "SelectPlayer")) {
    pages.push_back(std::move(page));
  }
  AddTabHint(epic, "WATCH VIDEO TO UNLOCK");
  shop.shelf(M::Player).pages = std::move(pages);
}

// Star, all-star and epic pages of sneakers or balls.
void AddTieredTabs(Shop& shop, const Widget& side, M category, std::array<int, 3> codes,
                   Pager allStar, std::array<P, 3> buys, std::string_view word,
                   std::string_view select) {
  // The pages are gathered in the order star, all-star, epic, with first positions 0, 6, 12 and
  // 18. The middle tab has two pages and therefore a pager, while the outer ones have a single
  // page. `codes` and `buys` follow the same order of tiers.
  std::vector<SlotContainer> pages;
  const Widget star = AddElement(shop, side, codes[0]);
  pages.push_back(AddSinglePage(shop, star, category, 0, select));
  // The two names differ: gems buy from "Star Ball", with the tier, while the video unlock is
  // given plain "Ball".
  SetBuy(shop, buys[0], star, fmt::format("Star {}", word), std::string(word));
  const Widget middle = AddElement(shop, side, codes[1]);
  shop.pagers[allStar].tab = middle;
  for (auto& page : AddPager(shop, middle, allStar, category, {6, 12}, select))
    pages.push_back(std::move(page));
  // The all-star sneakers are never sold, so no video is offered for them either.
  SetBuy(shop, buys[1], middle, fmt::format("All Star {}", word),
         category == M::Ball ? std::string(word) : "");
  const Widget epic = AddElement(shop, side, codes[2]);
  pages.push_back(AddSinglePage(shop, epic, category, 18, select));
  // Epic balls can be bought; the epic sneakers' tab has just its grid and the hint.
  if (category == M::Ball) SetBuy(shop, buys[2], epic, "Epic Ball", "Ball");
  const Widget hint = AddTabHint(epic, "WATCH VIDEO TO UNLOCK");
  // The ball hint is kept so that the shop can reach its text later.
  if (category == M::Ball) shop.epicBallTabText = hint;
  shop.shelf(category).pages = std::move(pages);
}

// Hats, bags and sleeves: a page for gems and a page for videos.
void AddAccessoryTab(Shop& shop, const Widget& side, M category, int code, Pager pager, P buy,
                     std::string category_, std::string_view select, Ref<Text>& hint) {
  // `category` picks the shelf, while `category_` names the goods for the gem purchase and for the
  // video unlock alike. `hint` refers to a field of the shop, which is how the label made at the
  // end gets there.
  const Widget element = AddElement(shop, side, code);
  shop.pagers[pager].tab = element;
  shop.shelf(category).pages = AddPager(shop, element, pager, category, {0, 6}, select);
  SetBuy(shop, buy, element, category_, category_);
  hint = AddTabHint(element, "PLAY MORE LEVELS TO UNLOCK");
}

void AddSingleTab(Shop& shop, const Widget& side, M category, int code, P buy, std::string word,
                  std::string_view select) {
  const Widget element = AddElement(shop, side, code);
  shop.shelf(category).pages = {AddSinglePage(shop, element, category, 0, select)};
  // No video type is passed, so these tabs get a buy button for gems and no video button.
  SetBuy(shop, buy, element, std::move(word));
}

// A showcase side has no page tabs, so its grid lies directly in the side's group and appears
// together with it, without an element that ChangeTab would have to show.
void AddShowcase(Shop& shop, const Widget& side, M category, std::string_view select) {
  shop.shelf(category).pages = {AddSinglePage(shop, side, category, 0, select)};
}

}  // namespace

namespace {

void AddSides(Shop& shop, const Widget& body) {
  // The two columns mirror each other, 170 in from the edges and 930 below the top of the lower
  // part.
  const Widget left = body.Group(At(anchor::kTopLeft, {170, -930}, Vec2(0)));
  const Widget right = body.Group(At(anchor::kTopRight, {-170, -930}, Vec2(0)));
  // The number of the side is also the index into kSides and kTabs, so both tables must keep the
  // order of SideTab. The button comes first, because the tab row is put into the group made with
  // it.
  for (int side = 0; side < kSideCount; ++side) {
    AddSideButton(shop, body, kSides[side].left ? left : right, SideTab(side));
    AddTabButtons(shop, SideTab(side));
  }
}

void AddTabs(Shop& shop) {
  // Follows a reference that AddSideButton sets, so AddSides must have run.
  const auto side = [&shop](SideTab tab) { return Widget(*shop.sideButtons[tab].tab); };
  AddPlayerTabs(shop, side(kPlayerSide));
  AddTieredTabs(shop, side(kSneakerSide), M::Sneaker, {2, 4, 5}, kAllStarSneakerPager,
                {P::StarSneaker, P::AllStarSneaker, P::EpicSneaker}, "Sneaker", "SelectSneakers");
  AddTieredTabs(shop, side(kBallSide), M::Ball, {6, 7, 8}, kAllStarBallPager,
                {P::StarBall, P::AllStarBall, P::EpicBall}, "Ball", "SelectBall");
  // Hats, bags and sleeves share one side button. Their codes 12, 11 and 13 are those of the third
  // row of kTabs, which also sets the order of the tabs on the screen.
  AddAccessoryTab(shop, side(kAccessorySide), M::Hat, 12, kHatPager, P::Hat, "Hat", "SelectHat",
                  shop.hatTabText);
  AddAccessoryTab(shop, side(kAccessorySide), M::Bag, 11, kBagPager, P::Bag, "Bag", "SelectBag",
                  shop.bagTabText);
  AddAccessoryTab(shop, side(kAccessorySide), M::Sleeve, 13, kSleevePager, P::Sleeve, "Sleeve",
                  "SelectSleeve", shop.sleeveTabText);
  AddSingleTab(shop, side(kHoopSide), M::Hoop, 14, P::Hoop, "Hoop", "SelectHoop");
  AddSingleTab(shop, side(kHoopSide), M::Sticker, 15, P::Sticker, "Sticker", "SelectSticker");
  AddShowcase(shop, side(kHalloweenSide), M::Special, "SelectSpecialItem");
  AddShowcase(shop, side(kAchievementSide), M::Achievement, "SelectAchievementItem");
  AddShowcase(shop, side(kChristmasSide), M::Christmas, "SelectChristmasItem");
  SetBuy(shop, P::Christmas, side(kChristmasSide), "Christmas");
  // The hint starts empty and is kept by the shop, which can give it a text later.
  shop.christmasTabText = AddTabHint(side(kChristmasSide), "");
  for (const SideTab showcase : {kHalloweenSide, kAchievementSide, kChristmasSide}) {
    constexpr std::array<std::string_view, 3> kTitles = {"Halloween", "Achievements", "Christmas"};
    // The title is found by the distance from kHalloweenSide, so the three showcase sides have to
    // stay next to each other in SideTab and in this order.
    side(showcase).Ribbon(std::string(kTitles[showcase - kHalloweenSide]),
                          At(anchor::kTop, {0, -762}, {560, 120}), hue::kPurple);
  }
}

// "NEW" on the five newest epic players, on the epic tab, and over the edge of the first epic
// page, where it says there is a page more.
void AddNewItemTags(Shop& shop) {
  // Every tag starts hidden. The shop gets them in one list, so it can switch them without knowing
  // where they hang.
  const auto tag = [](const Widget& on, const Place& place) {
    return Ref<Object>(on.Badge("NEW", place, hue::kGold).Tilted(-10).Bobbing().Hidden());
  };
  // The last page is the second epic one, which AddPlayerTabs adds last. A page added after it
  // would take the tags away from the newest players.
  for (ItemSlot& slot : shop.shelf(M::Player).pages.back().slots) {
    shop.newItemTags.push_back(
        tag(Widget(slot.button->object()), At(anchor::kTop, {0, 0}, {120, 48})));
  }
  // The player side button is tagged too, so the news can be seen from another side of the shop.
  shop.newItemTags.push_back(
      tag(Widget(*shop.sideButtons[kPlayerSide].button), At(anchor::kBottom, {0, 0}, {110, 44})));
  // 10 is the code of the players' epic tab. The tag hangs on the parent of the gold plate,
  // because on the plate itself it would vanish whenever another tab is chosen.
  shop.newItemTags.push_back(tag(Widget(*shop.pageTabs[10].selectedImage->parent()),
                                 At(anchor::kTopRight, {-20, 0}, {120, 48})));
  const Widget epic(*shop.pagers[kEpicPlayerPager].tab);
  // This one hangs on the tab and not on the scrolling content, so it stays at the edge while the
  // pages move.
  shop.newItemTags.push_back(tag(epic, At(anchor::kTop, {360, kGridTop + 10}, {130, 52})));
}

// The reference screen's height, which the grid and the side buttons keep from the lower edge on
// any shape; the preview above them takes what a taller screen adds.
constexpr float kReferenceHeight = Screen::kReferenceSize.y;
// The gap above the preview is measured from the top of the body, and the one below it from the
// bottom.
constexpr float kPreviewTop = 200;
constexpr float kPreviewBottom = 1240;
constexpr float kPreviewWidth = 1000;

// Where the grid, its tabs and the side buttons stand: as high as the reference screen, on the
// lower edge, and as wide as the body.
Place LowerPart() {
  // The anchors are the two lower corners, so the width of 0 is added to the body's own width,
  // while the height is fixed.
  return {
      Vec2(0), {0, kReferenceHeight}, anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom};
}

// From under the counters down to the top of the lower part, whatever the screen's height.
Place PreviewWell() {
  // The anchors span the body from bottom to top, so the size is what is added to its height, here
  // -1440. On a body 1920 high the well is 480 high. Its centre, moved up by (1240 - 200) / 2 =
  // 520, is at 1480, so it reaches from 1240 to 1720, which is 200 below the top.
  const float height = kPreviewTop + kPreviewBottom;
  return {{0, (kPreviewBottom - kPreviewTop) / 2},
          {kPreviewWidth, -height},
          anchor::kBottom,
          anchor::kTop,
          anchor::kCenter};
}

void AddPreview(Shop& shop, const Panel& panel) {
  const Widget well = panel.body.Picture(WellPlate(56), PreviewWell());
  const Widget view = well.View(Stretched({8, 8}));
  view.node().name = "Preview View";
  view.Get<RawImage>().cornerRadius = 50;
  view.node().Add<RenderTextureRescaler>();
  // The controller has to exist before the stage is built, because BuildMarketStage writes the
  // stage and the item templates into it and hands it to the camera's framing.
  auto& preview = panel.root.node().Add<PreviewController>();
  BuildMarketStage(panel.root.node().world(), preview);
  shop.preview = preview;
}

void AddButtons(Shop& shop, const Panel& panel, ButtonHandler& hub) {
  shop.closeMarketButton =
      panel.body
          .IconButton("close", TopLeftButton(),
                      Bind("CloseMarket", hub, &ButtonHandler::CloseMarket), hue::kRed)
          .Get<Button>();
  panel.body.Ribbon("Shop", At(anchor::kTop, {-20, -100}, {360, 130})).PoppingIn();
  // The counter on this panel also serves the shop, which keeps references to it and to its gem
  // picture.
  GemCounter& gems = AddGemCounter(panel);
  shop.moneyLabel = gems;
  shop.gemImage = gems.gemImage;
  shop.gemLayer = panel.body;
  const Widget earn =
      panel.body.VideoButton("+200", At(anchor::kBottom, {285, 110}, {280, 160}),
                             Bind("WatchVideoToEarnCoin", shop, &Shop::WatchVideoToEarnCoin));
  shop.earnCoinButton = earn;
  shop.earnCoinText = earn;
}

}  // namespace

// The order of the calls matters. The sides come before the tabs that fill their groups, and the
// "NEW" tags come after both, since they hang on side buttons, page tabs, the epic pager's tab and
// the slots of the last player page.
void BuildMarketPanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "marketPanel", Backdrop::kSolid);
  hub.panels().marketPanel = panel.root;
  panel.root.node().tag = tag::kMarketController;
  auto& shop = panel.root.node().Add<Shop>();
  // The normal plate is the same as the one AddSlot gives a new slot, so a slot that is chosen and
  // then released looks as it did when it was built. Change the two together.
  shop.slotSprites = {.normal = CardPlate(hue::kWhite, 40),
                      .active = CardPlate(hue::kGold, 40),
                      .questionMark = IconSprite("question"),
                      .lockImage = IconSprite("lock"),
                      .none = {.icon = "close", .fill = hue::kGrey.base.WithAlpha(0.5F)}};
  shop.greenSaleImage = ChipPlate(hue::kGreen);
  shop.redSaleImage = ChipPlate(hue::kRed);
  shop.pictures = SlotPictures::Of(canvas.world());

  AddPreview(shop, panel);
  AddSides(shop, panel.body.Group(LowerPart()));
  AddTabs(shop);
  AddNewItemTags(shop);
  AddButtons(shop, panel, hub);
}

}  // namespace rimguard
