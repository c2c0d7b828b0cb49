// The item model: loaded from the saved state at each opening, written back by what changes it.
#include "game/shop/market_controller.h"

namespace rimguard {
namespace {

using M = MainCategories;

}  // namespace

// Copies the saved state into the shelves that the rest of the shop works on, and writes changes
// back. LoadShopState fills each shelf and then widens what is shown, using flags that
// SetRemoteVariables copies from the tuning, so these must be set before loading. Later changes go
// through Grant and Equip, which update the shelf and the saved state together and then save.
void MarketController::LoadShopState() {
  totalMoney = saved().gems();
  for (const ItemCategory& category : kItemCategories) LoadShelf(category.id);
  discountRunning = saved().GetBool(key::kDiscountRunning);
  trendRunning = saved().GetBool(key::kTrendRunning);
  DoubleCheckShownArrays();
}

void MarketController::LoadShelf(MainCategories id) {
  const ItemCategory& category = Category(id);
  ShelfState& state = shelf(id);
  state.own = saved().GetBools(category.ownedKey);
  state.shown = saved().GetBools(category.shownKey);
  // Saved lists may be shorter than the category: the missing entries become false, so each code
  // below count can be used as an index.
  state.own.resize(category.count);
  state.shown.resize(category.count);
  state.videos =
      category.videosKey.empty() ? std::vector<int>() : saved().GetInts(category.videosKey);
  // Sized by the larger of the two counts, so that after loading each item code has a counter. A
  // category without a key starts with zeros.
  state.videos.resize(std::max(category.videoCounters, category.count));
  state.equipped = category.isShowcase() ? 0 : EquippedItem(saved(), id);
}

void MarketController::SetRemoteVariables() {
  const RemoteVariables& remote = tuning();
  for (const ItemCategory& category : kItemCategories) {
    const MarketShelf& market = Shelf(category.id);
    ShelfState& state = shelf(category.id);
    // A pointer to a member of the tuning; a shelf without one has no price and gets 0.
    state.price = market.price != nullptr ? remote.*market.price : 0;
    // The sale price starts equal to the normal one. AdjustDiscountIcons lowers it for a running
    // sale, so calling this again undoes the reduction until that method runs.
    state.discountPrice = state.price;
  }
  showLockedBallItems_ = remote.showLockedBallItems;
  promptBall_ = remote.promptBall;
  rewardedHoops_ = remote.activateRewardedModeHoop;
  rewardedStickers_ = remote.activateRewardedModeSticker;
  epicBallsWithVideos_ = remote.giveEpicBallsWithRewarded;
  useLock_ = remote.useLockInsteadOfQuestionMark;
  discountCategories_ = remote.discountCategories;
  discountAmount_ = remote.discountPercentage;
}

// Shows what may be pressed this time, by this opening's tuning.
void MarketController::DoubleCheckShownArrays() {
  for (ShelfState& state : shelves) {
    for (std::size_t code = 0; code < state.own.size(); ++code) {
      // An owned item is shown whatever was saved for it, since otherwise its slot could not be
      // pressed.
      if (state.own[code]) state.shown[code] = true;
    }
  }
  if (showLockedBallItems_) {
    ForceShown(M::Sneaker, 0, 5);
    ForceShown(M::Player, 0, 11);
    if (promptBall_) ForceShown(M::Ball, 0, 5);
  }
  for (const auto& [category, rewarded] :
       {std::pair{M::Hoop, rewardedHoops_}, std::pair{M::Sticker, rewardedStickers_}}) {
    // These are item codes, 0 to 6 inclusive, used without the range test that ForceShown makes,
    // so both shelves need at least seven items.
    for (int code = 0; rewarded && code <= 6; ++code) shelf(category).shown[code] = true;
  }
  ForceShown(M::Bag, 6, 12);
  ForceShown(M::Hat, 6, 12);
  ForceShown(M::Sleeve, 6, 11);
  ForceShown(M::Player, 30, 41);
  ForceShown(M::Sneaker, 18, 23);
  for (const M showcase : {M::Special, M::Achievement, M::Christmas}) ForceShown(showcase, 0, 5);
  if (promptBall_ || epicBallsWithVideos_) ForceShown(M::Ball, 18, 24);
}

// Both ends are inclusive, so 0 to 5 covers six positions. Each one is translated into a code
// first, and a position whose code is out of range is skipped.
void MarketController::ForceShown(MainCategories category, int firstPosition, int lastPosition) {
  ShelfState& state = shelf(category);
  for (int position = firstPosition; position <= lastPosition; ++position) {
    const int code = ItemAt(category, position);
    if (code >= 0 && code < std::ssize(state.shown)) state.shown[code] = true;
  }
}

// A finished showcase slot reads n/n whatever was counted.
void MarketController::ShowOwnedShowcaseCounters() {
  for (const M showcase : {M::Special, M::Christmas}) {
    ShelfState& state = shelf(showcase);
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
      // If 3 videos are needed and 1 was counted, the slot reads 3/3. Only the shelf changes, not
      // the saved counters.
      if (state.own[slot]) state.videos[slot] = NeededVideos(showcase, slot);
    }
  }
}

// Writes ownership, and for categories that are not showcases also the equipped item. Shown lists
// and video counters are left out; OpenReward saves the counters itself.
void MarketController::SaveShopState() {
  for (const M id : {M::Ball, M::Sneaker, M::Player, M::Bag, M::Hat, M::Sleeve, M::Sticker, M::Hoop,
                     M::Special}) {
    const ItemCategory& category = Category(id);
    saved().SetBools(category.ownedKey, shelf(id).own);
    if (!category.isShowcase()) saved().SetInt(category.equippedKey, shelf(id).equipped);
  }
  saved().Save();
}

bool MarketController::Owns(MainCategories category, int code) const {
  const ShelfState& state = shelves[static_cast<int>(category)];
  // A code outside the list counts as not owned, so callers may pass one without testing it first.
  return code >= 0 && code < std::ssize(state.own) && state.own[code];
}

int MarketController::ItemAt(MainCategories category, int position) const {
  return FindItemAtPosition(tuning(), position, category);
}

int MarketController::PositionOf(MainCategories category, int code) const {
  return IndexOfItem(tuning(), code, category);
}

// Balls take the one tuned count unless some of them are sold by videos alone.
int MarketController::NeededVideos(MainCategories category, int code) const {
  if (category == M::Ball && !promptBall_ && !epicBallsWithVideos_) {
    return tuning().numberOfVideosToWatchForBalls;
  }
  const Numbers* list =
      Shelf(category).videos != nullptr ? &(tuning().*Shelf(category).videos) : nullptr;
  // Without a list nothing is needed, so the first video counted already reaches the goal.
  if (list == nullptr || list->empty()) return 0;
  // Codes past the end use the last entry: with the list 2, 3, 5, code 7 needs 5 videos.
  return (*list)[std::clamp(code, 0, static_cast<int>(list->size()) - 1)];
}

void MarketController::Grant(ItemRef item) {
  if (item == kMascotItem) {
    saved().SetBoolAt(key::kOwnedMascots, item.code, true);
    saved().SetInt(key::kLastSelectedOwnedMascot, item.code);
    saved().Save();
    return;
  }
  ShelfState& state = shelf(item.category);
  state.own[item.code] = true;
  state.shown[item.code] = true;
  saved().SetBools(Category(item.category).ownedKey, state.own);
  // Equip ends with Save, which also covers the ownership list set just above.
  Equip(item);
}

void MarketController::Equip(ItemRef item) {
  if (item == kMascotItem) {
    saved().SetInt(key::kLastSelectedOwnedMascot, item.code);
  } else {
    shelf(item.category).equipped = item.code;
    // OpenReward counts a video for lastSelected, so it has to move along with the equipped item.
    shelf(item.category).lastSelected = item.code;
    saved().SetInt(Category(item.category).equippedKey, item.code);
  }
  saved().Save();
}

}  // namespace rimguard
