/*
 * Works out the starting contents of saved arrays from their keys. The item categories are
 * searched first, then the few arrays with contents of their own, and last the table of blank
 * ones.
 */
#include "game/common/first_arrays.h"

#include "game/common/item_categories.h"
#include "game/common/saved_keys.h"

namespace rimguard {
namespace {

struct ArrayLength {
  std::string_view key;
  int length = 0;
};

// The arrays outside the item categories that start as all false or all zero.
constexpr ArrayLength kBlankArrays[] = {
    {key::kOwnedDunkContests, 12},
    {key::kCompletedDailyQuests, 5},
    {key::kCollectedDailyQuests, 5},
    {key::kCompletedAchievements, 11},
    {key::kCollectedAchievements, 11},
    {key::kTotalVideosWatchedFan, 12},
    {key::kTotalVideosWatchedHeight, 19},
    {key::kTotalVideosWatchedCheerleader, 12},
    {key::kTotalVideosWatchedDunkContest, 12},
};

// A length of 0 for an unknown key is what makes the callers return an empty array.
int BlankLength(std::string_view key) {
  for (const ArrayLength& array : kBlankArrays) {
    if (array.key == key) return array.length;
  }
  return 0;
}

}  // namespace

std::vector<bool> FirstBools(std::string_view key) {
  for (const ItemCategory& category : kItemCategories) {
    if (key != category.ownedKey && key != category.shownKey) continue;
    const bool onShow = category.isShowcase() && category.id != MainCategories::Special;
    // In a showcase category nothing is owned, and everything is shown unless it is Special.
    std::vector<bool> flags(category.count, onShow && key == category.shownKey);
    // Elsewhere the first item starts both owned and shown: a count of 4 gives true, false, false,
    // false. The count must be at least 1.
    if (!category.isShowcase()) flags[0] = true;
    return flags;
  }
  if (key == key::kOwnedMascots) return {true, false};
  return std::vector<bool>(BlankLength(key));
}

std::vector<int> FirstInts(std::string_view key) {
  for (const ItemCategory& category : kItemCategories) {
    if (key == category.videosKey) return std::vector<int>(category.videoCounters);
  }
  if (key == key::kActiveDailyQuests) return {0, 1, 2, 3, 4};
  return std::vector<int>(BlankLength(key));
}

}  // namespace rimguard
