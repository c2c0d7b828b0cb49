#include "game/rewards/chest_rewards.h"

#include <gtest/gtest.h>

namespace rimguard {
namespace {

// A chest gives only what the shop also sells: the items that no shop sells, which stand in the
// showcases, lie at or above each kind's giveable count.
TEST(ChestRewards, EachKindGivesOnlyCodesTheShopSells) {
  struct Row {
    ChestKind kind;
    MainCategories category;
    int giveable;
  };
  const Row rows[] = {
      {ChestKind::kSneaker, MainCategories::Sneaker, 23},
      {ChestKind::kSleeve, MainCategories::Sleeve, 11},
      {ChestKind::kBag, MainCategories::Bag, 11},
      {ChestKind::kHat, MainCategories::Hat, 11},
      {ChestKind::kBall, MainCategories::Ball, 23},
  };
  for (const Row& row : rows) {
    const ChestItemKind& kind = kChestItemKinds[static_cast<int>(row.kind)];
    EXPECT_EQ(kind.category, row.category);
    EXPECT_EQ(kind.giveableCount, row.giveable);
    for (int code = 0; code < kind.giveableCount; ++code) {
      EXPECT_EQ(ShowcaseOf({row.category, code}).slot, -1) << Category(row.category).word << code;
    }
  }
}

// Whatever a stored list holds, the draw ends: with the one code not owned, or with nothing. An
// entry past the end of the list is not owned; one past the count is not drawn.
TEST(ChestRewards, TheDrawEndsWhateverTheStoredList) {
  struct Row {
    std::vector<bool> owned;
    int count;
    std::optional<int> drawn;
  };
  const Row rows[] = {
      {{true, true, true, true, true, true, false}, 6, std::nullopt},
      {std::vector<bool>(6, true), 6, std::nullopt},
      {{}, 0, std::nullopt},
      {{true, true, false}, 3, 2},
      {{true, true}, 3, 2},
      {{false, true, true, true}, 4, 0},
  };
  Random random(7);
  for (const Row& row : rows) {
    EXPECT_EQ(DrawUnowned(row.owned, row.count, random), row.drawn) << row.owned.size();
  }
}

}  // namespace
}  // namespace rimguard
