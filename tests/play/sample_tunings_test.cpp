/*
 * Runs the game on three sample tuning files and checks that each opens on a menu with something
 * to press. With everything.json, the panels of the main menu are also opened and left by taps,
 * and one level is won and another lost through to the next start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/playtest.h"

namespace rimguard {
namespace {

using testing::ElementsAre;

std::string Sample(std::string_view name) {
  return fmt::format("{}/{}", RIMGUARD_TUNING_DIR, name);
}

// Each opens a panel from the main menu, and the last leaves it for the menu again.
struct Road {
  // The taps run in order, and the panel is the only one that may be shown after the last of them.
  std::vector<std::string> taps;
  std::string panel;
};

TEST(SampleTunings, EveryMenuPanelIsReachedByTapsAndLeftAgain) {
  // ChangePanel switches both ways between daily quests and achievements. The third road uses it
  // twice, so it must be back on the daily quests for their own close button to work.
  const Road roads[] = {
      {{"OpenDailyQuestsPanel"}, "dailyQuestsPanel"},
      {{"OpenDailyQuestsPanel", "ChangePanel"}, "achievementsPanel"},
      {{"OpenDailyQuestsPanel", "ChangePanel", "ChangePanel", "CloseDailyQuestsPanel"},
       "startPanel"},
      {{"OpenDailyQuestsPanel", "ChangePanel", "CloseAchievementsPanel"}, "startPanel"},
      {{"OpenUpgradePanel", "CloseUpgradePanel"}, "startPanel"},
      {{"OpenSettings", "Back"}, "startPanel"},
      {{"OpenMarket"}, "marketPanel"},
      {{"OpenMarket", "CloseMarket"}, "startPanel"},
      {{"OpenChristmasPanel"}, "christmasPanel"},
      {{"OpenChristmasPanel", "CloseChristmasPanel"}, "startPanel"},
      {{"OpenThreePointContestOfferPanel"}, "threePointContestOfferPanel"},
      {{"OpenThreePointContestOfferPanel", "CloseThreePointContestOfferPanel"}, "startPanel"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.taps.back());
    // A new game for each road, so that a panel left open by one cannot help or block the next.
    Playtest play({.level = 2, .tuningFile = Sample("everything.json")});
    play.Run("until startPanel\nwait 1");
    // The pause after each tap gives the panel time to change before the next button is looked
    // for.
    for (const std::string& tap : road.taps) play.Run("tap " + tap + "\nwait 0.6");
    EXPECT_THAT(play.ShownPanels(), ElementsAre(road.panel));
  }
}

TEST(SampleTunings, EachLoadsAndOpensOnAPlayableMenu) {
  for (const char* name : {"everything.json", "old-shop.json", "menu-upgrades.json"}) {
    SCOPED_TRACE(name);
    Playtest play({.level = 3, .tuningFile = Sample(name)});
    EXPECT_TRUE(play.WaitFor([&] { return !play.PressableButtons().empty(); }, 3));
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

TEST(SampleTunings, ALevelsEndIsReachedByPlayAndLeftByTaps) {
  Playtest won({.level = 2, .tuningFile = Sample("everything.json")});
  won.Run("ads finish\nuntil StartGame\ntap StartGame\nautoplay 1\nuntil ClaimCollectableReward 8");
  // The next level opens on the season's announcement.
  won.Run("wait 1\ntap ClaimCollectableReward\nuntil CloseChristmasModePromptPanel 10");
  won.Run("tap CloseChristmasModePromptPanel\nuntil StartGame 3");
  EXPECT_EQ(won.saved().level(), 3);
  EXPECT_GT(won.saved().gems(), 0);

  // Standing still lets every opponent score; the upgrades come before the consolation.
  Playtest lost({.level = 2, .tuningFile = Sample("everything.json")});
  // The level can take up to 90 seconds to be lost without a player.
  lost.Run("until StartGame\ntap StartGame\nuntil CloseUpgradePanel 90\ntap CloseUpgradePanel");
  lost.Run("until GetGameOverLevelEarning 6\ntap GetGameOverLevelEarning\nuntil RestartGame 3");
  lost.Run("tap RestartGame\nuntil StartGame 5");
  // A loss repeats the same level, but its payout is still kept.
  EXPECT_EQ(lost.saved().level(), 2);
  EXPECT_GT(lost.saved().gems(), 0);
}

}  // namespace
}  // namespace rimguard
