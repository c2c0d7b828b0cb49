/*
 * Pins how the shop turns display positions into item codes, how showcase slots refer to items of
 * other categories, and how its scrolling eases. The orders come from the tuning, so the first
 * test sets two of them by hand and runs the lookup in both directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "captured_log.h"
#include "game/shop/market_catalogue.h"
#include "game/shop/snap_scrolling.h"

namespace rimguard {
namespace {

using M = MainCategories;
using testing::ElementsAre;

TEST(MarketCatalogue, DisplayPositionsMapToCodesThroughTheOrdersAndBack) {
  RemoteVariables tuning;
  tuning.marketHatOrder = {5, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11};
  // Lists 3 twice and leaves 0 out, for the duplicate and the failed lookup below.
  tuning.marketSleeveOrder = {3, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Case {
    M category;
    int position;
    int code;
  };
  // Hat position 12 lies past the twelve listed entries, so it stands for itself, as positions do
  // in the categories without an order here.
  for (const Case& c : {Case{M::Hat, 0, 5}, Case{M::Hat, 5, 0}, Case{M::Hat, 12, 12},
                        Case{M::Player, 7, 7}, Case{M::Player, 40, 40}, Case{M::Ball, 26, 26},
                        Case{M::Hoop, 8, 8}, Case{M::Sleeve, 1, 3}, Case{M::Special, 4, 4}}) {
    SCOPED_TRACE(fmt::format("{} at {}", Shelf(c.category).gridKey, c.position));
    EXPECT_EQ(FindItemAtPosition(tuning, c.position, c.category), c.code);
  }
  EXPECT_EQ(IndexOfItem(tuning, 5, M::Hat), 0);
  EXPECT_EQ(IndexOfItem(tuning, 13, M::Hat), 13);
  // A code listed twice is found where it comes first.
  EXPECT_EQ(IndexOfItem(tuning, 3, M::Sleeve), 0);
  EXPECT_EQ(IndexOfItem(tuning, 24, M::Sneaker), 24);

  CapturedLog log;
  EXPECT_EQ(IndexOfItem(tuning, 0, M::Sleeve), 0);
  // A code missing from its order and a category value of 11 both give 0, so only the log tells
  // them from a real 0.
  EXPECT_EQ(FindItemAtPosition(tuning, 3, static_cast<M>(11)), 0);
  EXPECT_THAT(log.Take(), ElementsAre("Error while finding original position",
                                      "Error while finding original position"));
}

TEST(MarketCatalogue, ShowcaseSlotsStandForTheirItems) {
  EXPECT_EQ(Shelf(M::Special).showcase[3], (ItemRef{M::Ball, 24}));
  EXPECT_EQ(Shelf(M::Christmas).showcase[0], (ItemRef{M::Player, 42}));
  EXPECT_EQ(Shelf(M::Achievement).showcase[0], kMascotItem);
  EXPECT_EQ(ShowcaseOf({M::Hat, 13}).tab, M::Christmas);
  EXPECT_EQ(ShowcaseOf({M::Hat, 13}).slot, 1);
  EXPECT_EQ(ShowcaseOf({M::Hat, 3}).slot, -1);
  EXPECT_EQ(FindRandomUnlock("Star Ball")->shelf, M::Ball);
  EXPECT_EQ(FindRandomUnlock("Ball"), nullptr);
}

TEST(SnapScrolling, EasesBySmoothStepOfTheFixedStep) {
  EXPECT_FLOAT_EQ(SmoothStep(0, 100, 0.5F), 50);
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the way. Steps outside 0 to 1 stop at the ends.
  EXPECT_FLOAT_EQ(SmoothStep(0, 100, 0.25F), 15.625F);
  EXPECT_FLOAT_EQ(SmoothStep(10, 20, 2), 20);
  EXPECT_FLOAT_EQ(SmoothStep(10, 20, -1), 10);
}

}  // namespace
}  // namespace rimguard
