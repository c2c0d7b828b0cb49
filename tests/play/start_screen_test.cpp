#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/button_handler.h"
#include "play/level_play.h"

// What the menu shows of the sale and of the Christmas mode, as the clock and the tuning move on.
namespace rimguard {
namespace {

using testing::Contains;

struct SaleStart {
  int number;
  // After the first.
  int hours;
  // On the badge a second after the start; empty when there is no badge.
  std::string left;
};

// A new number starts a sale only once the last one has run out, and a running one keeps its end.
TEST(StartScreen, ASaleCountsDownAndANewNumberNeverCutsARunningOneShort) {
  const std::string save = testing::TempDir() + "sales.json";
  // Its last good copy too, which would come back in its place.
  for (const std::string& file : {save, save + ".backup"}) std::filesystem::remove(file);
  for (const SaleStart& start : {SaleStart{1, 0, "24:59:59"}, SaleStart{2, 2, "22:59:59"},
                                 SaleStart{3, 26, "24:59:59"}, SaleStart{3, 52, ""}}) {
    SCOPED_TRACE(start.hours);
    Playtest play(
        {.tuning = NormalLevels(fmt::format(R"("store_discount_feature": true,
        "store_discount_duration": 25, "store_discount_number": {})",
                                            start.number)),
         .now = fmt::format("2026-03-{:02}T{:02}:00:00", 1 + start.hours / 24, start.hours % 24),
         .saveFile = save});
    play.Run("until startPanel\nwait 1.5");
    EXPECT_EQ(play.game().hub->panels().discountPanel->shown(), !start.left.empty());
    if (!start.left.empty()) {
      EXPECT_THAT(play.ShownTexts(), Contains(start.left));
    }
    EXPECT_EQ(play.saved().GetBool(key::kDiscountRunning), !start.left.empty());
    EXPECT_EQ(play.saved().GetInt(key::kLastAppliedDiscount), start.number);
  }
}

// It lasts until one hour after the midnight that begins its end date.
TEST(StartScreen, TheChristmasModeEndsAnHourIntoItsLastDay) {
  for (const auto& [now, open] :
       {std::pair{"2026-03-02T00:30:00", true}, std::pair{"2026-03-02T01:00:00", false}}) {
    SCOPED_TRACE(now);
    Playtest play({.level = 3,
                   .tuning = NormalLevels(R"("activate_christmas_mode": true,
                       "new_year_dunk_challange_remaining_time": "2026-03-02")"),
                   .now = now});
    play.Until("startPanel");
    EXPECT_EQ(play.CanPress("OpenChristmasPanel"), open);
  }
}

}  // namespace
}  // namespace rimguard
