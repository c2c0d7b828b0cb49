#pragma once

#include <array>
#include <string_view>

namespace rimguard {

// The last three are showcases: each of their slots stands for an item of another category.
enum class MainCategories {
  Player,
  Hat,
  Bag,
  Sleeve,
  Ball,
  Sneaker,
  Sticker,
  Hoop,
  Special,
  Achievement,
  Christmas,
};

// An item is a category and a code: its index in that category's saved arrays.
struct ItemCategory {
  MainCategories id;
  // As tuning lists, reward types and events spell it.
  std::string_view word;
  // The number of codes, and of flags under `ownedKey` and `shownKey`.
  int count = 0;
  // Codes below this are placed in the shop by the category's display order.
  int orderedCount = 0;
  std::string_view ownedKey;
  std::string_view shownKey;
  // Keys are empty where the category has no such thing.
  std::string_view videosKey;
  int videoCounters = 0;
  std::string_view equippedKey;
  // What levels offer: the counter that names the item, the modulus it is taken by, and the index
  // into the offer window.
  std::string_view offerCounterKey;
  int offerModulus = 0;
  std::string_view offerWindowKey;

  constexpr bool isShowcase() const { return equippedKey.empty(); }
  constexpr bool Has(int code) const { return code >= 0 && code < count; }
};

inline constexpr std::array<ItemCategory, 11> kItemCategories{{
    {MainCategories::Player, "Player", 43, 36, "OwnedPlayers", "ShownPlayers",
     "totalVideosWatchedPlayers", 43, "lastSelectedOwnedPlayer", "CurrentBossIndex", 36,
     "LastShownBossIndex"},
    {MainCategories::Hat, "Hat", 14, 12, "OwnedHats", "ShownHats", "totalVideosWatchedHats", 18,
     "lastSelectedOwnedHat", "CurrentShownHatIndex", 12, "LastShownHatIndex"},
    {MainCategories::Bag, "Bag", 14, 12, "OwnedBags", "ShownBags", "totalVideosWatchedBags", 18,
     "lastSelectedOwnedBag", "CurrentShownBagIndex", 12, "LastShownBagIndex"},
    {MainCategories::Sleeve, "Sleeve", 12, 12, "OwnedSleeves", "ShownSleeves",
     "totalVideosWatchedSleeves", 18, "lastSelectedOwnedSleeve", "CurrentShownSleeveIndex", 11,
     "LastShownSleeveIndex"},
    {MainCategories::Ball, "Ball", 28, 24, "OwnedBalls", "ShownBalls", "totalVideosWatchedBalls",
     24, "lastSelectedOwnedBall", "CurrentShownBallIndex", 24, "LastShownBallIndex"},
    {MainCategories::Sneaker, "Sneaker", 25, 24, "OwnedSneakers", "ShownSneakers",
     "totalVideosWatchedSneakers", 24, "lastSelectedOwnedSneaker", "CurrentShownSneakerIndex", 23,
     "LastShownSneakerIndex"},
    {MainCategories::Sticker, "Sticker", 9, 6, "OwnedStickers", "ShownStickers",
     "totalVideosWatchedStickers", 6, "lastSelectedOwnedSticker"},
    {MainCategories::Hoop, "Hoop", 9, 6, "OwnedHoops", "ShownHoops", "totalVideosWatchedHoops", 6,
     "lastSelectedOwnedHoop"},
    {MainCategories::Special, "Special", 6, 6, "OwnedSpecials", "ShownSpecials",
     "totalVideosWatchedSpecials", 12},
    {MainCategories::Achievement, "Achievement", 6, 6, "OwnedAchievements", "ShownAchievements"},
    {MainCategories::Christmas, "Christmas", 6, 6, "OwnedChristmases", "ShownChristmases",
     "totalVideosWatchedChristmases", 6},
}};

constexpr const ItemCategory& Category(MainCategories id) {
  return kItemCategories[static_cast<int>(id)];
}

// Null for a word that names no category.
constexpr const ItemCategory* FindCategory(std::string_view word) {
  for (const ItemCategory& category : kItemCategories) {
    if (category.word == word) return &category;
  }
  return nullptr;
}

class SavedState;

// The code the player wears, or 0 if the saved one is not a code of the category.
int EquippedItem(const SavedState& saved, MainCategories category);

}  // namespace rimguard
