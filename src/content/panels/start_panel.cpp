// The main menu. Its buttons keep to the edges, and leave the middle to the court and the swipe.
#include <utility>

#include "content/effects/effects.h"
#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "game/shell/start_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Menu = StartPanelController;

// One card of the upgrades. AddUpgrades also takes the height from here to place the shelf, so the
// cards keep their distance from the bottom edge when this changes.
constexpr Vec2 kUpgradeSize{310, 330};

// Gives a button's plate another hue for Christmas.
Widget Seasonal(Menu& menu, const Widget& button, const Hue& christmasHue) {
  const Sprite& normal = button.Get<Image>().sprite;
  // A copy, so that shape, lip and outline stay as they are and the two looks differ in the three
  // colours set below.
  Sprite christmas = normal;
  christmas.fill = christmasHue.light;
  christmas.fillBottom = christmasHue.base;
  christmas.lipColor = christmasHue.dark;
  // The order is the image's owner, the everyday sprite, then the Christmas one. The everyday
  // sprite is the one the button has at this moment, so its plate must have its final look before
  // it comes here.
  menu.seasonalImages.push_back({button, normal, christmas});
  return button;
}

// The strip along the bottom of an upgrade that says what it takes.
Widget AddPriceLook(const Widget& card, const Hue& hue, std::string_view icon,
                    std::string text = "") {
  // The strips of a card all take the same place at its bottom edge, so they cover one another if
  // more than one is shown.
  Sprite plate = ButtonPlate(hue, 28);
  plate.lip = 10;
  plate.shadow = 0;
  TextStyle style = LetteringOn(hue, 54);
  style.iconBefore = icon;
  // The strip is returned and not its label, so that hiding it takes the text along. AddUpgrade
  // hands the same strip on as the look and as the text.
  const Widget strip = card.Picture(plate, At(anchor::kBottom, {0, 84}, {262, 98}));
  strip.Label(std::move(text), FaceOf({16, 14}), style);
  return strip;
}

// Only the card carries an action. The gem, video and MAX strips are pictures without one, so the
// one action has to serve whichever of them is showing.
UpgradeButton AddUpgrade(Menu& menu, const Widget& shelf, const ButtonLook& look, Action action) {
  const Widget card = shelf.Picture(CardPlate(look.hue, 48), Sized(kUpgradeSize));
  Seasonal(menu, card, hue::kRed).Pressable(std::move(action)).PoppingIn(0.1F);
  // The Button is there to fetch only because Pressable has run on the card above.
  card.Get<Button>().greysOut = false;
  card.Label(look.label, At(anchor::kTop, {0, -46}, {280, 56}), LetteringOn(look.hue, 50));
  card.Icon(look.icon, At({-76, 30}, Vec2(118)));
  const Widget gemLook = AddPriceLook(card, hue::kGreen, "gem");
  const Widget videoLook = AddPriceLook(card, hue::kOrange, "video");
  // Braced initialisers run in the order they are written, so the level and info texts join the
  // card before the MAX strip does. Both texts are empty until the menu fills them.
  return {.button = card,
          .levelText = card.Label("", At({60, 56}, {150, 44}), LetteringOn(look.hue, 38)),
          .infoText = card.Label("", At({60, 6}, {150, 54}), Lettering(50, kSunYellow)),
          .gemLook = gemLook,
          .costText = gemLook,
          .videoLook = videoLook,
          .videoText = videoLook,
          .maxedLook = AddPriceLook(card, hue::kGold, "star", "MAX")};
}

// The shelf is a point, and its cards have a size but no offset, so all three start on one spot.
// That spot is 330 / 2 + 50 - 640 = -425, well under the screen. Raised by 640, the middle of a
// card comes to 215 and its lower edge to 50 above the bottom.
void AddUpgrades(Menu& menu, const Widget& body) {
  // The controller stands the buttons 640 above this.
  const Widget shelf = body.Group(At(anchor::kBottom, {0, kUpgradeSize.y / 2 + 50 - 640}, Vec2(0)));
  // The cards are told apart by their index: 0 is the cheerleaders, 1 the fans and 2 the height.
  // Another order here would change which card an index means.
  menu.upgradeButtons = {AddUpgrade(menu, shelf, {"Cheerleaders", hue::kPurple, "megaphone"},
                                    Bind("UpgradeCheerLeaders", menu, &Menu::UpgradeCheerLeaders)),
                         AddUpgrade(menu, shelf, {"Fans", hue::kBlue, "fans"},
                                    Bind("UpgradeFans", menu, &Menu::UpgradeFans)),
                         AddUpgrade(menu, shelf, {"Height", hue::kRed, "ruler"},
                                    Bind("UpgradeHeights", menu, &Menu::UpgradeHeights))};
  menu.heightUpgradeEffect = BuildUpgradeSparkle;
}

// The tile must have a child named Label, since the result of the search is used without a check.
// The badge with the opening level hangs inside the lock's group, so it shows and hides together
// with the lock.
LockableButton Lockable(const Widget& tile) {
  const Widget lock = tile.Group();
  lock.Icon("lock", At(anchor::kRight, {-22, 0}, Vec2(70)));
  return {.button = tile,
          .label = Widget(*tile.node().Find("Label")),
          .lock = lock,
          .openingLevelText = lock.Badge("", At(anchor::kTop, Vec2(0), {170, 52}), hue::kGrey)};
}

// In the Christmas look a tile's own icon gives way to this one, which is bare until then.
void AddChristmasIcon(Menu& menu, const Widget& tile, Sprite christmas) {
  // The tile needs a child named Icon, as the result is used at once.
  Object& own = *tile.node().Find("Icon");
  menu.plainLookIcons.push_back(own);
  const Rect& rect = RectOf(own);
  // The new picture takes over the anchors, offset and size of the tile's own icon, so the two lie
  // on exactly the same spot. With a fill of alpha 0 and no icon it draws nothing.
  const Widget icon =
      tile.Picture({.fill = kWhite.WithAlpha(0)},
                   {rect.anchoredPosition(), rect.size, rect.anchorMin, rect.anchorMax});
  // The bare sprite is read back from the image as the everyday look, so that outside Christmas
  // this picture is invisible again and the tile's own icon stands alone.
  menu.seasonalImages.push_back({icon, icon.Get<Image>().sprite, christmas});
}

// Expects hub.panels().shopButton to be set, because the TREND badge is hung on that tile and not
// on the slot.
void AddSaleTags(const Widget& slot, Hub& hub) {
  // The countdown, both plates and the discount's text are children of this group, so hiding it
  // hides the whole sale at once.
  const Widget sale = slot.Group(At(anchor::kRight, {66, 26}, {160, 66})).Tilted(-8).Hidden();
  hub.panels().discountPanel = sale;
  hub.panels().discountCountdownText = sale.Picture(GlassPlate(), At({0, -50}, {160, 48}))
                                           .Label("", Stretched({10, 6}), Lettering(32));
  hub.panels().greenSaleImage = sale.Picture(ChipPlate(hue::kGreen, 22));
  hub.panels().redSaleImage = sale.Picture(ChipPlate(hue::kRed, 22));
  // Added after the two plates, so that it lies over whichever of them is shown.
  hub.panels().discountText = sale.Label("", Stretched({10, 6}), Lettering(48));
  hub.panels().trendPanel = Widget(*hub.panels().shopButton)
                                .Badge("TREND", At(anchor::kTop, {6, 2}, {150, 52}), hue::kGold)
                                .Tilted(-6)
                                .Hidden();
}

// Both shop tiles sit in one slot of a single tile's size. Either can take the other's place
// without moving the rest of the column, and both run the same action.
void AddShop(Menu& menu, const Widget& column, Hub& hub) {
  const Action open = Bind("OpenMarket", hub, &Hub::OpenMarket);
  const Widget slot = column.Group(Sized(kTileSize));
  const Widget shop = slot.Tile({"Shop", hue::kBlue, "shop"}, Sized(kTileSize), open);
  hub.panels().shopButton = Seasonal(menu, shop, hue::kGreen);
  AddChristmasIcon(menu, shop, IconSprite("gift"));
  // The shop's own bags in the season's purple, so that it is no second Halloween button.
  hub.panels().halloweenShopButton =
      slot.Tile({"Shop", hue::kPurple, "shop"}, Sized(kTileSize), open).Hidden();
  Widget(*hub.panels().halloweenShopButton)
      .Icon("pumpkin", At(anchor::kTopLeft, {12, -12}, Vec2(72)))
      .Tilted(-12);
  // Comes last, since it reads the shopButton stored above.
  AddSaleTags(slot, hub);
}

void AddRightColumn(Menu& menu, const Widget& column, Hub& hub) {
  const Widget quests = column.Tile({"Quests", hue::kGreen, "clipboard"}, Sized(kTileSize),
                                    Bind("OpenDailyQuestsPanel", hub, &Hub::OpenDailyQuestsPanel));
  menu.openDailyQuestsButton = Seasonal(menu, quests, hue::kRed);
  menu.dailyQuestsBadge = quests.Badge("!", At(anchor::kTopRight, {-12, -12}, Vec2(62))).Rocking();
  menu.openUpgradePanelButton = column.Tile({"Upgrade", hue::kPurple, "muscle"}, Sized(kTileSize),
                                            Bind("OpenUpgradePanel", hub, &Hub::OpenUpgradePanel));
  // The fever button is treated like a tile here: it must have an Image for Seasonal to recolour
  // and a child named Icon for the Christmas one to cover.
  const Widget fever = Seasonal(menu, AddFeverButton(column, Sized(kTileSize), hub), hue::kRed);
  AddChristmasIcon(menu, fever, IconSprite("fire"));
}

// Contests and seasons, over the shop.
void AddLeftColumn(Menu& menu, const Widget& column, Hub& hub) {
  const Widget threePoint = column.Tile(
      {"3 Point", hue::kPurple, "target"}, Sized(kTileSize),
      Bind("OpenThreePointContestOfferPanel", hub, &Hub::OpenThreePointContestOfferPanel));
  // One tile is registered twice: the hub holds it as the way into the contest, and the menu holds
  // it with its lock.
  hub.panels().startThreePointContestLevel = Seasonal(menu, threePoint, hue::kGreen);
  menu.threePointContestButton = Lockable(threePoint);
  menu.dunkContestButton =
      Lockable(column.Tile({"Dunk", hue::kRed, "trophy"}, Sized(kTileSize),
                           Bind("OpenDunkContestPanel", menu, &Menu::OpenDunkContestPanel)));
  menu.christmasButton = column.Tile({"Christmas", hue::kRed, "tree"}, Sized(kTileSize),
                                     Bind("OpenChristmasPanel", hub, &Hub::OpenChristmasPanel));
  hub.panels().startHalloweenLevel =
      WithVideoMark(column.Tile({"Halloween", hue::kOrange, "pumpkin"}, Sized(kTileSize),
                                Bind("ClaimHalloweenLevel", hub, &Hub::ClaimHalloweenLevel)));
  // The shop goes in last, which puts it at the lower end of the column, under the contests and
  // seasons.
  AddShop(menu, column, hub);
}

// It grows upwards from the upgrades, within reach of a thumb.
Widget AddSideColumn(const Widget& body, Vec2 corner, float inset) {
  return body.Column(At(corner, {inset, 430}, {kTileSize.x, 0}), 38, 1);
}

}  // namespace

void BuildStartPanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "startPanel", Backdrop::kNone);
  const Widget& body = panel.body;
  // The menu has to exist before the rest is built, because the helpers below write into its lists
  // and fields.
  auto& menu = panel.root.node().Add<Menu>();
  hub.panels().startPanel = panel.root;

  // It acts on the press, so that the touch that starts the level is already a swipe.
  constexpr Vec2 kPastSafeArea{-400, -400};
  // This must stay the first child of the body. Widgets added later lie over it and get their own
  // presses; if it were added after them, it would cover them and start the level instead.
  body.Group(Stretched(kPastSafeArea))
      .Pressable(Bind("StartGame", hub, &Hub::StartGame))
      .Get<Button>()
      .actsOnPress = true;
  menu.normalTutorial = AddSwipeHint(body, At(anchor::kBottom, {20, 520}, {260, 300}));
  // This hint spans 580 to 820 above the bottom, clear of the raised upgrade cards, whose upper
  // edge is at 215 + 165 = 380. The normal one reaches down to 370.
  menu.upgradeTutorial = AddSwipeHint(body, At(anchor::kBottom, {-10, 700}, {220, 240}));

  AddSettingsButton(body, TopLeftButton(), hub);
  menu.gemCounter = AddGemCounter(panel);
  const Widget caption = body.Ribbon("", At(anchor::kTop, {0, -250}, {480, 130})).PoppingIn();
  // The ribbon serves both as the thing to show or hide and as the text to write. It is empty
  // until the level's name is set.
  menu.LevelUI = caption;
  menu.levelText = caption;
  menu.LevelStoryUI = AddCourtStory(body, 262);

  AddLeftColumn(menu, AddSideColumn(body, anchor::kBottomLeft, 120), hub);
  AddRightColumn(menu, AddSideColumn(body, anchor::kBottomRight, -120), hub);
  AddUpgrades(menu, body);
}

}  // namespace rimguard
