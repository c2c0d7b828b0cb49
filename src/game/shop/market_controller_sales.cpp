// Sales, which lower the prices of random unlocks and badge what they apply to, and the new-item
// tags of a trend.
#include "engine/ui/scroll_view.h"
#include "game/shop/market_controller.h"

namespace rimguard {
namespace {

using M = MainCategories;
using P = PageCategories;

// The first of these that an entry of the sale's list contains decides what it puts on sale.
struct SaleRule {
  // Matched as a case-sensitive part of the entry, so "Star Ball" and "Epic Ball" both put the
  // whole ball shelf on sale.
  std::string_view word;
  M shelf;
  // The side button that gets the badge; hoops and stickers share one.
  SideTab side;
};

constexpr std::array<SaleRule, 8> kSaleRules = {{
    {"Hat", M::Hat, kAccessorySide},
    {"Bag", M::Bag, kAccessorySide},
    {"Sleeve", M::Sleeve, kAccessorySide},
    {"Player", M::Player, kPlayerSide},
    {"Ball", M::Ball, kBallSide},
    {"Sneaker", M::Sneaker, kSneakerSide},
    {"Hoop", M::Hoop, kHoopSide},
    {"Sticker", M::Sticker, kHoopSide},
}};

// The buy buttons that show each shelf's price.
struct PriceGroup {
  M shelf;
  std::array<P, 3> buttons;
  // How many entries of buttons are in use. The rest are zero-filled and must not be read as
  // buttons.
  int count;
};

constexpr std::array<PriceGroup, 8> kPriceGroups = {{
    {M::Player, {P::StarPlayer}, 1},
    {M::Sneaker, {P::StarSneaker, P::AllStarSneaker}, 2},
    {M::Sleeve, {P::Sleeve}, 1},
    {M::Hat, {P::Hat}, 1},
    {M::Bag, {P::Bag}, 1},
    {M::Ball, {P::StarBall, P::AllStarBall, P::EpicBall}, 3},
    {M::Hoop, {P::Hoop}, 1},
    {M::Sticker, {P::Sticker}, 1},
}};

}  // namespace

// Needs both the tuning's switch and the saved flag, so turning the feature off stops a sale that
// is still marked as running.
bool MarketController::SaleRuns() const { return tuning().openDiscountFeature && discountRunning; }

bool MarketController::TrendTagsShown() const {
  return tuning().showTrendTag && trendRunning && tuning().showNewEpicPlayers_1_73;
}

// Hides all badges and gives them their look first, then shows those of a running sale, so that an
// ended sale leaves none behind. It also lowers discountPrice: 500 under a 20 percent sale becomes
// 80 * 5 = 400. SetRemoteVariables has to run before it, and ShowSalePrices after it.
void MarketController::AdjustDiscountIcons() {
  const bool green = tuning().saleIconMode != 0;
  // With an amount of 20 the green badge reads "-20%"; the red one carries a fixed word.
  const std::string badgeText = green ? fmt::format("-{}%", discountAmount_) : "SALE";
  const Sprite& badge = green ? greenSaleImage : redSaleImage;
  for (ShelfState& state : shelves) {
    for (SlotContainer& container : state.pages) {
      for (ItemSlot& slot : container.slots) {
        if (!slot.saleBadge) continue;
        slot.saleBadge->Hide();
        slot.saleImage->sprite = badge;
        slot.saleText->text = badgeText;
      }
    }
  }
  for (SideButton& side : sideButtons) {
    if (!side.saleBadge) continue;
    side.saleBadge->Hide();
    side.saleImage->sprite = badge;
    side.saleText->text = badgeText;
  }
  // Leaves discountPrice as it was, which after SetRemoteVariables is the normal price.
  if (!SaleRuns()) return;

  for (const std::string& entry : discountCategories_) {
    for (const SaleRule& rule : kSaleRules) {
      if (entry.find(rule.word) == std::string::npos) continue;
      // Hoops and stickers that are earned with videos take no sale. The break drops this entry,
      // and the next one is still handled.
      if ((rule.shelf == M::Hoop && rewardedHoops_) ||
          (rule.shelf == M::Sticker && rewardedStickers_)) {
        break;
      }
      ShelfState& state = shelf(rule.shelf);
      // Kept as it always was: the price is divided first.
      state.discountPrice = (100 - discountAmount_) * (state.price / 100);
      sideButtons[rule.side].saleBadge->Show();
      // Players have badges on their first two pages, other shelves on the first page only.
      const int firstPages = rule.shelf == M::Player ? 2 : 1;
      for (int page = 0; page < firstPages && page < std::ssize(state.pages); ++page) {
        SlotContainer& container = state.pages[page];
        for (int i = 0; i < std::ssize(container.slots); ++i) {
          const int code = ItemAt(rule.shelf, container.firstPosition + i);
          // An owned item has nothing left to buy, so its slot stays without a badge.
          container.slots[i].saleBadge->SetShown(!Owns(rule.shelf, code));
        }
      }
      break;
    }
  }
}

// Under a sale the normal price shrinks to the top of its button, over the sale price.
void MarketController::ShowSalePrices() {
  const bool sale = SaleRuns();
  for (const PriceGroup& group : kPriceGroups) {
    const ShelfState& state = shelf(group.shelf);
    for (int i = 0; i < group.count; ++i) {
      BuyButton& buy = buyButtons[static_cast<int>(group.buttons[i])];
      if (!buy.button) continue;
      // During a sale, a shelf that is not part of it still has equal prices, and its buttons keep
      // the normal look.
      const bool onSale = sale && state.discountPrice != state.price;
      buy.saleBlock->SetShown(onSale);
      Object& price = buy.priceText->object();
      price.SetLocalScale(onSale ? 0.65F : 1.0F);
      RectOf(price).SetAnchoredPosition(onSale ? Vec2(-108.1F, 20) : Vec2(0));
      buy.priceText->color = onSale ? Color{1, 1, 1, 0.9F} : kWhite;
      buy.salePriceText->text = fmt::format("{}", state.discountPrice);
    }
  }
}

void MarketController::AdjustNewItemTags() {
  const bool epics = tuning().showNewEpicPlayers_1_73;
  PagerView& view = pagers[kEpicPlayerPager];
  if (shelf(M::Player).pages.size() > 6) shelf(M::Player).pages[6].node->SetShown(epics);
  if (view.dotsParent) view.dotsParent->SetShown(epics);
  // Without the new epic players this pager is locked in place, its dots are hidden, and so is the
  // page at index 6.
  if (view.scroller) view.scroller->Get<ScrollView>()->SetEnabled(epics);
  const bool tags = TrendTagsShown();
  for (const Ref<Object>& tag : newItemTags) tag->SetShown(tags);
  // Has to follow the loop, which shows all the tags. ChangePageIcon keeps the same rule when the
  // page is turned.
  if (tags && pages[kEpicPlayerPager] == 1 && newItemTags.size() > 7) newItemTags[7]->Hide();
}

// BuyRandomItem calls this as soon as the two prices differ, before it tests the gems, so a
// purchase that is then refused is reported too.
void MarketController::SendDiscountEvent(std::string_view category) {
  analytics().Event("unlock_random", saved().level(), {{"Type", category}});
}

}  // namespace rimguard
