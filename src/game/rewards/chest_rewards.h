#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "game/common/item_categories.h"
#include "game/common/saved_state.h"
#include "game/shop/market_catalogue.h"

namespace rimguard {

// The kinds that a chest's best reward may be, by the number that chests and tuning call them.
enum class ChestKind { kSneaker, kSleeve, kBag, kHat, kBall, kGems };

struct ChestItemKind {
  MainCategories category;
  // Only codes below this are given.
  int giveableCount;
  // The shop tab that shows such an item.
  int shopTab;
};

inline constexpr std::array<ChestItemKind, 5> kChestItemKinds{{
    {MainCategories::Sneaker, 23, 7},
    {MainCategories::Sleeve, 11, 5},
    {MainCategories::Bag, 11, 4},
    {MainCategories::Hat, 11, 2},
    {MainCategories::Ball, 23, 11},
}};

struct ChestItem {
  ChestKind kind = ChestKind::kGems;
  // -1 for gems.
  int code = -1;
  bool isGems() const { return kind == ChestKind::kGems; }
  MainCategories category() const { return kChestItemKinds[static_cast<int>(kind)].category; }
};

// The prizes of the achievements that pay an item, by the index the Golden chest draws. No shop
// sells them.
inline constexpr std::array<ItemRef, 6> kAchievementItems{{
    kMascotItem,
    {MainCategories::Ball, 25},
    {MainCategories::Ball, 26},
    {MainCategories::Hoop, 7},
    {MainCategories::Sticker, 7},
    {MainCategories::Sneaker, 24},
}};

// Draws codes below `count` until one is not owned: nothing when every one of them is. An entry
// past the end of `owned` is not owned.
std::optional<int> DrawUnowned(const std::vector<bool>& owned, int count, Random& random);
// Searches the kinds in random order, each once, for an item the player does not own, and draws
// one of those; gems when every kind is full.
ChestItem DrawUnownedItem(const SavedState& saved, Random& random);
// Owns, marks as seen and wears it at once, and saves.
void GrantChestItem(SavedState& saved, const ChestItem& item);

}  // namespace rimguard
