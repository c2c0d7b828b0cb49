#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/common/item_categories.h"
#include "game/common/remote_variables.h"

// How the shop lays out, prices and unlocks the items of each category. One table row a category;
// the shop's operations read it instead of branching on the category.
namespace rimguard {

// The pages that carry a random-unlock buy button.
enum class PageCategories {
  StarPlayer,
  AllStarPlayer,
  EpicPlayer,
  StarSneaker,
  AllStarSneaker,
  EpicSneaker,
  StarBall,
  AllStarBall,
  EpicBall,
  Hat,
  Bag,
  Sleeve,
  Sticker,
  Hoop,
  SpecialItem,
  Christmas,
};

// The shop's multi-page grids, each in a pager that remembers its page between openings.
enum Pager : int {
  kStarPlayerPager,
  kAllStarPlayerPager,
  kEpicPlayerPager,
  kAllStarSneakerPager,
  kAllStarBallPager,
  kHatPager,
  kBagPager,
  kSleevePager,
  kHoopPager,
  kStickerPager,
  kPagerCount,
};

// An item of a category that a showcase slot stands for.
struct ItemRef {
  MainCategories category = MainCategories::Player;
  int code = 0;

  constexpr bool operator==(const ItemRef&) const = default;
};

// The achievement tab's first slot stands for mascot 1, which has no category of its own.
inline constexpr ItemRef kMascotItem{MainCategories::Achievement, 1};

using Numbers = RemoteVariables::Numbers;

struct MarketShelf {
  MainCategories id;
  // The text argument of the grid operations.
  std::string_view gridKey;
  // Display position → item code; null where it is the identity.
  const Numbers RemoteVariables::*order = nullptr;
  // Positions from here on are item codes themselves. Sleeves and sneakers have no such tail.
  int identityFrom = 0;
  // The first display position of each page of six, in page order.
  std::vector<int> pages;
  // What a random unlock costs; null for what is never sold for gems.
  const int RemoteVariables::*price = nullptr;
  // Needed videos by item code, or by slot on a showcase.
  const Numbers RemoteVariables::*videos = nullptr;
  // The sale name of the price, and the word that a sale's category list uses.
  std::string_view saleName;
  std::string_view saleWord;
  // The shop reward type of a video that counts for one of its items.
  std::string_view videoReward;
  // What each slot of a showcase stands for.
  std::array<ItemRef, 6> showcase{};
  // Item 0 is wearing nothing of the kind.
  bool zeroIsNone = false;
};

const MarketShelf& Shelf(MainCategories id);

inline constexpr int kShelfCount = 11;
inline constexpr int kSlotsPerPage = 6;
// The second epic player page holds these five positions.
inline constexpr int kSecondEpicFirst = 37;

// Whether the shop's side buttons offer the tab of this category under the tuning, which does not
// change in a run. The hoop button holds both hoops and stickers.
bool TabShown(const RemoteVariables& tuning, MainCategories id);

// The item code drawn at a display position, and back. A code outside the order gives 0.
int FindItemAtPosition(const RemoteVariables& tuning, int position, MainCategories category);
int IndexOfItem(const RemoteVariables& tuning, int code, MainCategories category);

// The showcase slot and tab that hold an item outside the display orders; slot -1 for none.
struct ShowcasePlace {
  MainCategories tab = MainCategories::Special;
  int slot = -1;
};
ShowcasePlace ShowcaseOf(ItemRef item);

// A random unlock: the argument of the buy and video buttons.
struct RandomUnlock {
  std::string_view category;
  MainCategories shelf;
  // Reported to analytics.
  std::string_view kind;
  // The first position of the candidate page, by the page its pager stands on; -1 for none.
  std::array<int, 3> firstPosition{-1, -1, -1};
  // The pager whose page chooses among them; -1 for a single page.
  int pager = -1;
};
// Null for a category that has no candidate page.
const RandomUnlock* FindRandomUnlock(std::string_view category);

}  // namespace rimguard
