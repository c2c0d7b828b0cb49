/*
 * Feeds quest progress through the tracker of a simulated game, moves the clock, relaunches, and
 * checks what the save and the tabs then hold. The daily draw is also run by itself on saved
 * values and tuning. The tabs are built by hand and filled in place by the tracker.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/rewards/daily_draw.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

DailyTasksAndAchievementsController& Tracker(Playtest& play) { return play.game().hub->quests(); }

std::vector<QuestTab> MakeTabs(World& world, int count) {
  std::vector<QuestTab> tabs;
  for (int i = 0; i < count; ++i) {
    Object& root = world.Create("Tab");
    tabs.push_back({root, AddNode(root, "Label").Add<Text>(), AddNode(root, "Fill").Add<Image>(),
                    AddNode(root, "Progress").Add<Text>(), AddNode(root, "Claim").Add<Button>(),
                    AddNode(root, "Mark")});
  }
  return tabs;
}

TEST(QuestTracker, DailyProgressLastsUntilALaterDateOrAnUnreadableOne) {
  Playtest play;
  // One block is counted before the clock moves, so a result of 0 means the relaunch cleared the
  // day, and anything else is the earlier count plus one.
  const auto blocksAfterRelaunch = [&play](double hoursLater) {
    Tracker(play).SetBlockCount();
    play.Frame();
    play.calendar().Advance(hoursLater * kSecondsPerHour);
    play.Relaunch();
    return play.saved().GetInt("DailyBlockCount");
  };
  EXPECT_EQ(blocksAfterRelaunch(11.9), 1);
  // The moves add up: 11.9 - 72 + 72.2 puts the third relaunch about 12.1 hours past the start,
  // only 0.2 hours after the first one.
  EXPECT_EQ(blocksAfterRelaunch(-72), 2);
  EXPECT_EQ(blocksAfterRelaunch(72.2), 0);
  play.saved().SetString(key::kLaunchDate, "never");
  EXPECT_EQ(blocksAfterRelaunch(0), 0);
  // The reset must also have left a readable date, or this block would be lost as well.
  EXPECT_EQ(blocksAfterRelaunch(0), 1);
  EXPECT_EQ(play.saved().GetInt("AchivementsTotalBlocks"), 5);
}

TEST(QuestTracker, TheDrawKeepsItsRulesAndEndsEvenWhenTheListIsTooShort) {
  Playtest play;
  play.saved().SetInt(key::kFanLevel, 12);
  RemoteVariables tuning;
  for (int seed = 0; seed < 200; ++seed) {
    const std::vector<int> ids = DrawDailyQuests(play.saved(), tuning, Random(seed));
    EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(5));
    EXPECT_LE(std::count_if(ids.begin(), ids.end(), [](int id) { return id % 2 == 1; }), 3);
    EXPECT_THAT(ids, Not(Contains(14)));
  }
  // One id, five odd ids, and one id repeated: none can give five different ids with at most three
  // odd. The listed ids must still be drawn, even all five odd ones, and the rest come from
  // outside the list.
  for (const std::vector<int>& showable : {std::vector{7}, {1, 3, 5, 7, 9}, {2, 2, 2, 2, 2}}) {
    tuning.showableDailyQuests = showable;
    const std::vector<int> ids = DrawDailyQuests(play.saved(), tuning, Random(1));
    EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(5));
    EXPECT_THAT(ids, IsSupersetOf(std::set(showable.begin(), showable.end())));
  }
}

TEST(QuestTracker, TabsShowProgressClaimsAndCollectedQuests) {
  Playtest play({.tuning = R"({"shown_daily_quest_count": 3})"});
  play.saved().SetInts(key::kActiveDailyQuests, {20, 9, 12});
  // Claims go by place in the active list, so place 2 marks quest 12.
  play.saved().SetBoolAt(key::kCollectedDailyQuests, 2, true);
  Tracker(play).SetUnlockedSleeveCount();
  Tracker(play).SetOpenedChestCount();
  Tracker(play).SetOpenedChestCount();
  const std::vector<QuestTab> tabs = MakeTabs(play.world(), 11);
  const auto describe = [&tabs](int i) {
    const QuestTab& tab = tabs[i];
    return tab.label->text + ", " + tab.progress->text +
           (tab.claimButton->pressable() ? ", claim" : "") +
           (tab.collectedMark->shown() ? ", collected" : "");
  };

  // The achievements fill the same tabs first, so the daily pass below has to overwrite three of
  // them and hide the fourth.
  Tracker(play).CheckAchivementCompleted(tabs);
  EXPECT_EQ(describe(3), "Complete 250 levels, 1/250");
  EXPECT_EQ(describe(8), "Max out Fan level, 1/13");

  Tracker(play).CheckDailyTaskCompleted(tabs);
  EXPECT_EQ(describe(0), "Unlock 3 sleves, 1/3");
  // Two chests were opened, but the progress shown stops at the target.
  EXPECT_EQ(describe(1), "Open 1 chest, 1/1, claim");
  EXPECT_EQ(describe(2), "Block 35 shots, 35/35, collected");
  EXPECT_FALSE(tabs[3].root->shown());
  EXPECT_THAT(play.saved().GetBools(key::kCompletedDailyQuests), ElementsAre(0, 1, 1, 0, 0));

  // The id 99 comes back as 24, 2 is kept, and the missing third place gets 3.
  play.saved().SetInts(key::kActiveDailyQuests, {99, 2});
  EXPECT_THAT(Tracker(play).ActiveQuests(), ElementsAre(24, 2, 3));
}

// The claims were saved for fewer quests than the tuning now shows: the new ones are unclaimed.
TEST(QuestTracker, QuestsAddedSinceTheDrawAreNotClaimed) {
  Playtest play({.tuning = R"({"shown_daily_quest_count": 5})"});
  play.saved().SetInts(key::kActiveDailyQuests, {20, 12, 1, 2, 9});
  play.saved().SetBools(key::kCollectedDailyQuests, {true, true});
  Tracker(play).SetOpenedChestCount();
  const std::vector<QuestTab> tabs = MakeTabs(play.world(), 5);
  Tracker(play).CheckDailyTaskCompleted(tabs);
  EXPECT_TRUE(tabs[1].collectedMark->shown());
  EXPECT_FALSE(tabs[4].collectedMark->shown());
  EXPECT_TRUE(tabs[4].claimButton->pressable());
}

}  // namespace
}  // namespace rimguard
