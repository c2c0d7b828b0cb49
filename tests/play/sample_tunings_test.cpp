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
  std::vector<std::string> taps;
  std::string panel;
};

TEST(SampleTunings, EveryMenuPanelIsReachedByTapsAndLeftAgain) {
  const Road roads[] = {
      {{"OpenDailyQuestsPanel"}, "dailyQuestsPanel"},
      {{"OpenDailyQuestsPanel", "ChangePanel"}, "achievementsPanel"},
      {{"OpenDailyQuestsPanel", "ChangePanel", "ChangePanel", "CloseDailyQuestsPanel"},
       "startPanel"},
      {{"OpenDailyQuestsPanel", "ChangePanel", "CloseAchievementsPanel"}, "startPanel"},
      {{"OpenUpgradePanel", "CloseUpgradePanel"}, "startPanel"},
      {{"OpenSettings", "Back"}, "startPanel"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.taps.back());
    Playtest play({.level = 2, .tuningFile = Sample("everything.json")});
    play.Run("until startPanel\nwait 1");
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
