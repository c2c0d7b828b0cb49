/*
 * Holds the shop's fixed tables and the lookups over them. A category indexes its row in kShelves,
 * and the row points at members of the tuning instead of holding values, so orders and prices come
 * from the tuning at hand. FindItemAtPosition and IndexOfItem translate between display positions
 * and item codes through that order. Items kept out of the orders, such as hats 12 and 13, have
 * codes from identityFrom on and are found through ShowcaseOf in the slots of three showcase tabs.
 */
#include "game/shop/market_catalogue.h"

#include "engine/core/log.h"

namespace rimguard {
namespace {

using M = MainCategories;
using R = RemoteVariables;

// In the order of MainCategories.
const std::array<MarketShelf, kShelfCount> kShelves = {{
    {M::Player,
     "Player",
     &R::marketPlayerOrder,
     36,
     {0, 6, 12, 18, 24, 30, kSecondEpicFirst},
     &R::playerPrice,
     &R::numberOfVideosForRewardedPlayers_Version_1_73,
     "DiscountPlayer",
     "Player",
     "Player"},
    {M::Hat,
     "Hats",
     &R::marketHatOrder,
     12,
     {0, 6},
     &R::hatPrice,
     &R::numberOfVideosForRewardedHatsNew,
     "DiscountHat",
     "Hat",
     "EpicHat",
     {},
     true},
    {M::Bag,
     "Bags",
     &R::marketBagOrder,
     12,
     {0, 6},
     &R::bagPrice,
     &R::numberOfVideosForRewardedBagsNew,
     "DiscountBag",
     "Bag",
     "EpicBag",
     {},
     true},
    {M::Sleeve,
     "Sleeve",
     &R::marketSleeveOrder,
     12,
     {0, 6},
     &R::sleevePrice,
     &R::numberOfVideosForRewardedSleevesNew,
     "DiscountSleeve",
     "Sleeve",
     "EpicSleeve",
     {},
     true},
    {M::Ball,
     "Balls",
     &R::marketBallOrder,
     24,
     {0, 6, 12, 18},
     &R::ballPrice,
     &R::numberOfVideosForRewardedBallsNew,
     "DiscountBall",
     "Ball",
     "EpicBall"},
    {M::Sneaker,
     "Sneakers",
     &R::marketSneakerOrder,
     24,
     {0, 6, 12, 18},
     &R::sneakerPrice,
     &R::numberOfVideosForRewardedSneakersNew,
     "DiscountSneaker",
     "Sneaker",
     "EpicSneaker"},
    {M::Sticker,
     "Stickers",
     &R::marketStickerOrder,
     6,
     {0},
     &R::stickerPrice,
     &R::numberOfVideosForRewardedStickers,
     "DiscountSticker",
     "Sticker",
     "Sticker",
     {},
     true},
    {M::Hoop,
     "Hoops",
     &R::marketHoopOrder,
     6,
     {0},
     &R::hoopPrice,
     &R::numberOfVideosForRewardedHoops,
     "DiscountHoop",
     "Hoop",
     "Hoop"},
    {M::Special,
     "Specials",
     nullptr,
     6,
     {0},
     nullptr,
     &R::numberOfVideosForRewardedSpecials,
     "",
     "",
     "SpecialItem",
     {{{M::Player, 36}, {M::Hat, 12}, {M::Bag, 12}, {M::Ball, 24}, {M::Sticker, 6}, {M::Hoop, 6}}}},
    {M::Achievement,
     "Achievements",
     nullptr,
     6,
     {0},
     nullptr,
     nullptr,
     "",
     "",
     "",
     {{kMascotItem,
       {M::Ball, 25},
       {M::Ball, 26},
       {M::Hoop, 7},
       {M::Sticker, 7},
       {M::Sneaker, 24}}}},
    {M::Christmas,
     "Christmases",
     nullptr,
     6,
     {0},
     &R::christmasItemsPrice,
     &R::numberOfVideosForChristmasItems,
     "",
     "",
     "ChristmasItem",
     {{{M::Player, 42}, {M::Hat, 13}, {M::Bag, 13}, {M::Ball, 27}, {M::Sticker, 8}, {M::Hoop, 8}}}},
}};

// Several entries can share a shelf: the three for sneakers split its positions into 0, then 6 or
// 12, then 18. The three numbers answer to pager pages 0, 1 and 2, so "Hat" draws from position 0
// on its first page and from 6 on the other two, while "Bag" has no candidates on its third.
constexpr std::array<RandomUnlock, 13> kRandomUnlocks = {{
    {"Player", M::Player, "Player", {0, 6, 6}, kStarPlayerPager},
    {"Hat", M::Hat, "Hat", {0, 6, 6}, kHatPager},
    {"Bag", M::Bag, "Bag", {0, 6, -1}, kBagPager},
    {"Sleeve", M::Sleeve, "Sleeve", {0, 6, 6}, kSleevePager},
    {"Star Sneaker", M::Sneaker, "Sneaker", {0, 0, 0}},
    {"All Star Sneaker", M::Sneaker, "Sneaker", {6, 12, 12}, kAllStarSneakerPager},
    {"Epic Sneaker", M::Sneaker, "Sneaker", {18, 18, 18}},
    {"Star Ball", M::Ball, "Ball", {0, 0, 0}},
    {"All Star Ball", M::Ball, "Ball", {6, 12, 12}, kAllStarBallPager},
    {"Epic Ball", M::Ball, "Ball", {18, 18, 18}},
    {"Hoop", M::Hoop, "Hoop", {0, -1, -1}, kHoopPager},
    {"Sticker", M::Sticker, "Sticker", {0, -1, -1}, kStickerPager},
    {"Christmas", M::Christmas, "Christmas", {0, 0, 0}},
}};

// Null for the three showcase tabs, whose slots have no display order; callers then take the
// number as it is.
const Numbers* OrderOf(const RemoteVariables& tuning, const MarketShelf& shelf) {
  return shelf.order != nullptr ? &(tuning.*shelf.order) : nullptr;
}

void LogLostPosition() { Log("Error while finding original position"); }

}  // namespace

// The cast to an unsigned type turns a negative category into a huge index, so one comparison
// covers both ends.
const MarketShelf& Shelf(MainCategories id) {
  const auto index = static_cast<std::size_t>(id);
  if (index >= kShelves.size()) Fatal("no such item category");
  return kShelves[index];
}

// Categories without a case of their own are shown whatever the tuning says.
bool TabShown(const RemoteVariables& tuning, MainCategories id) {
  switch (id) {
    case M::Hoop:
    case M::Sticker: return tuning.openHoopTab;
    case M::Special: return tuning.openSpecialTab;
    case M::Achievement: return tuning.openAchievements;
    case M::Christmas: return tuning.activateChristmasMode || tuning.useOnlyDunkContest;
    default: return true;
  }
}

// Sleeves and sneakers always go through their order; past its end a position is its own code.
int FindItemAtPosition(const RemoteVariables& tuning, int position, MainCategories category) {
  // Checked before Shelf is called, which would end in Fatal; here a bad category is logged and
  // gives 0.
  if (static_cast<std::size_t>(category) >= kShelves.size()) {
    LogLostPosition();
    return 0;
  }
  const MarketShelf& shelf = Shelf(category);
  const Numbers* order = OrderOf(tuning, shelf);
  // For hats the tail starts at 12: position 3 gives the fourth entry of the order, position 12
  // gives code 12 even if the order is longer.
  const bool tail =
      category != M::Sleeve && category != M::Sneaker && position >= shelf.identityFrom;
  if (order == nullptr || tail || position < 0 || position >= std::ssize(*order)) return position;
  return (*order)[position];
}

int IndexOfItem(const RemoteVariables& tuning, int code, MainCategories category) {
  if (static_cast<std::size_t>(category) >= kShelves.size()) {
    LogLostPosition();
    return 0;
  }
  const MarketShelf& shelf = Shelf(category);
  const Numbers* order = OrderOf(tuning, shelf);
  // Only sleeves are searched past identityFrom here; sneaker 24 gives 24 without a search.
  if (order == nullptr || (category != M::Sleeve && code >= shelf.identityFrom)) return code;
  // The first match wins if a code is listed twice. A code that is not found gives 0, which is
  // also a real position, so the result alone does not tell a caller of the failure.
  for (int position = 0; position < std::ssize(*order); ++position) {
    if ((*order)[position] == code) return position;
  }
  LogLostPosition();
  return 0;
}

// Ball 25 gives the achievement tab and slot 1. Only these three tabs may be searched: the other
// shelves leave their showcase at its default, six times player 0, and would match that player.
// For no match the tab still reads Special, so callers must test the slot.
ShowcasePlace ShowcaseOf(ItemRef item) {
  for (const M tab : {M::Special, M::Achievement, M::Christmas}) {
    const auto& slots = Shelf(tab).showcase;
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
      if (slots[slot].category == item.category && slots[slot].code == item.code) {
        return {tab, slot};
      }
    }
  }
  return {};
}

// The name must match exactly. The result points into the constant table, so it stays valid and is
// not the caller's to free.
const RandomUnlock* FindRandomUnlock(std::string_view category) {
  for (const RandomUnlock& unlock : kRandomUnlocks) {
    if (unlock.category == category) return &unlock;
  }
  return nullptr;
}

}  // namespace rimguard
