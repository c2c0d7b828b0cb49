/*
 * Pins the zone that each angle selects on the two multiplier bars, reading both tables at the
 * same angles.
 */
#include <gtest/gtest.h>

#include "game/rewards/dynamic_reward_bar_controller.h"

namespace rimguard {
namespace {

TEST(MultiplierBars, EachAngleFallsInTheZoneOfItsTable) {
  struct Case {
    float degrees;
    int v1;
    // -1: between the second bar's ends, where the selection stays.
    int v2;
  };
  const DynamicRewardBarControllerV1 v1;
  const DynamicRewardBarControllerV2 v2;
  // A zone owns its lower end: 6 is in zone 2 and 5.99 in zone 3, which runs on through 360 down
  // to 354.
  for (const Case& c : {Case{6, 2, 1}, Case{5.99F, 3, 1}, Case{354, 3, 1}, Case{353.99F, 4, 1},
                        Case{360, 3, 1}, Case{320, 6, 2}, Case{319.99F, 0, 2}, Case{30, 0, 0},
                        Case{29.99F, 0, 1}, Case{150, 0, -1}, Case{270, 0, 3}}) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(PlaceAt(v1.zones(), c.degrees), c.v1);
    EXPECT_EQ(PlaceAt(v2.zones(), c.degrees), c.v2);
  }
}

}  // namespace
}  // namespace rimguard
