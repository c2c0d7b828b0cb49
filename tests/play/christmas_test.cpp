/*
 * Checks the Christmas season by setting tuning and saved values, walking the menus with scripts
 * and reading back panels, texts, events and the save. Season supplies the tuning for a level and
 * an end date, which the game weighs against its own clock. Tests that compare two states, such as
 * the theme on and off, build a new Playtest for each, with the save prepared through its options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/atmosphere.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::SizeIs;

// The season runs to Christmas day; the game's clock stands at the first of March.
PlaytestOptions Season(int level, std::string_view endDate = "2026-12-25") {
  return {.level = level,
          .tuning = fmt::format(R"({{"new_level_order_version_1_77": "Normal",
              "Dunk Mode Active": false, "activate_christmas_mode": true,
              "new_year_dunk_challange_remaining_time": "{}"}})",
                                endDate)};
}

// In the Christmas look the shop and the fever button show their Christmas icons alone.
TEST(Christmas, TheChristmasLookHidesTheShopAndFeverIcons) {
  for (const bool theme : {false, true}) {
    SCOPED_TRACE(theme);
    PlaytestOptions options = Season(3);
    // The season's first level is played in its look on trial; this is a later one.
    options.prepareSave = [theme](SavedState& saved) {
      saved.SetBool(key::kIsChristmasModePromptShow, true);
      saved.SetBool(key::kChristmasThemeActive, theme);
    };
    Playtest play(options);
    play.Run("ads finish\nuntil ClaimFeverMode");
    const auto& menu = *play.game().hub->panels().startPanel->Get<StartPanelController>();
    // The size is asserted first because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_THAT(menu.plainLookIcons, SizeIs(2));
    for (const Ref<Object>& icon : menu.plainLookIcons) EXPECT_EQ(icon->shownSelf(), !theme);
  }
}

TEST(Christmas, TwoVideosUnlockTheThemeAndSwitchItOnThenTapsToggleIt) {
  Playtest play(Season(3));
  play.Run("ads finish\nuntil OpenChristmasPanel\ntap OpenChristmasPanel\ntap OpenChristmasTheme");
  EXPECT_THAT(play.ShownTexts(), Contains("1/2"));
  // Contains compares whole texts, so a longer label with these letters in it does not count as
  // the switch reading ON.
  EXPECT_THAT(play.ShownTexts(), testing::Not(Contains("ON")));
  play.Run("tap OpenChristmasTheme\nwait 0.5");
  EXPECT_TRUE(play.saved().GetBool(key::kChristmasThemeActive));
  EXPECT_THAT(play.ShownTexts(), Contains("ON"));
  EXPECT_THAT(play.EventsNamed("RW_ChristmasTheme"), SizeIs(2));

  // A second tap while the switch still slides is ignored.
  play.Run("tap OpenChristmasTheme\ntap OpenChristmasTheme\nwait 0.5");
  // Had both taps counted, the theme would have gone off and on again and this would read true.
  EXPECT_FALSE(play.saved().GetBool(key::kChristmasThemeActive));
  EXPECT_THAT(play.ShownTexts(), Contains("OFF"));
  // Once the theme is unlocked, taps on it only toggle it and add no video, so the count stays at
  // 2.
  EXPECT_EQ(play.saved().GetInt(key::kTotalVideosWatchedChristmasTheme), 2);
}

TEST(Christmas, TheContestOpensAtItsLevelAndItsBackButtonReturnsHere) {
  for (const int level : {11, 12}) {
    SCOPED_TRACE(level);
    Playtest play(Season(level));
    play.Run("until OpenChristmasPanel\ntap OpenChristmasPanel");
    // The button unlocks exactly at level 12; level 11 shows the lock text instead and its pass
    // ends there.
    EXPECT_EQ(play.CanPress("OpenDunkContestPanel"), level == 12);
    if (level == 11) {
      EXPECT_THAT(play.ShownTexts(), Contains("COMPLETE LEVEL 12 TO UNLOCK"));
      continue;
    }
    play.Run("tap OpenDunkContestPanel\ntap CloseDunkContestOfferPanel");
    EXPECT_TRUE(play.IsShown("christmasPanel"));
    // The clock's date and the end date lie 299 days apart, so 298 fits a count of whole days with
    // part of one left over.
    EXPECT_THAT(play.ShownTexts(), Contains(testing::StartsWith("REMAINING TIME: 298 DAYS")));
  }
}

TEST(Christmas, ItsShopButtonOpensTheChristmasTabAndTheShopReturnsHere) {
  Playtest play(Season(3));
  play.Run("until OpenChristmasPanel\ntap OpenChristmasPanel\ntap OpenChristmasMarket\nwait 0.5");
  EXPECT_TRUE(play.IsShown("marketPanel"));
  // The panel being shown would hold for any tab, so the tab number is checked as well.
  EXPECT_EQ(play.game().market.openPanelNumber, MarketEntry::kChristmasTab);
  play.Run("tap CloseMarket\nwait 0.5");
  EXPECT_TRUE(play.IsShown("christmasPanel"));
}

// After its end date the season neither holds the bonus offer back nor keeps its court.
TEST(Christmas, AfterItsEndDateTheSeasonIsOff) {
  // Each call plays its own game, which ends with the lambda, so the sky goes back as text that
  // outlives it and is easy to compare.
  const auto courtAndOffer = [](std::string_view endDate) {
    Playtest play(
        {.level = 3,
         .prepareSave = [](SavedState& saved) { saved.SetBool(key::kChristmasThemeActive, true); },
         .tuning = fmt::format(R"({{"new_level_order_version_1_77": "Normal",
                       "activate_christmas_mode": true, "new_year_challange_show_mode": 1,
                       "new_year_dunk_challange_remaining_time": "{}"}})",
                               endDate)});
    play.Wait(1);
    // Each court brings its own sky.
    const Color sky = play.world().Shared<Atmosphere>().skyTop;
    return std::pair(fmt::format("{} {} {}", sky.r, sky.g, sky.b), play.IsShown("dunkLevelPanel"));
  };
  // With the clock at 1 March 2026, the first date is still ahead, the second a month past and the
  // third years past. The last gives the plain court that a season just ended must match.
  const auto [seasonCourt, offerInSeason] = courtAndOffer("2026-12-25");
  const auto [courtAfter, offerAfter] = courtAndOffer("2026-02-01");
  const auto [plainCourt, plainOffer] = courtAndOffer("2020-01-01");
  EXPECT_FALSE(offerInSeason);
  EXPECT_TRUE(offerAfter);
  EXPECT_NE(courtAfter, seasonCourt);
  EXPECT_EQ(courtAfter, plainCourt);
}

}  // namespace
}  // namespace rimguard
