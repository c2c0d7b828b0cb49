#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/rewards/dynamic_reward_bar_controller.h"
#include "game/rewards/level_completed_panel_controller.h"
#include "game/rewards/rewarded_game_over_panel_controller.h"
#include "game/shell/button_handler.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Wins the level with three blocks, which earns 175 by default.
void Win(Playtest& play) {
  StartLevel(play);
  LevelOf(play).BlockCount = 3;
  LevelOf(play).LevelCompleted();
  play.Until("levelCompletedPanel");
}

// Loses it with two blocks, which earns 100 by default.
void Lose(Playtest& play, std::string_view reason = "Insufficient Block") {
  StartLevel(play);
  LevelOf(play).BlockCount = 2;
  LevelOf(play).GameOver(reason);
  play.Wait(1.5);
}

// Lets the player leave: by the button that is there, or by reloading into the next level.
bool LeadsOn(Playtest& play) {
  return play.WaitFor([&] { return !play.PressableButtons().empty(); }, 12);
}

struct VideoCase {
  const char* mode;
  int levelEndGems;
  int gameOverGems;
};

// A failed video is not the player's fault and pays; a skipped one takes the plain payout where
// there is one; with no video nothing is paid and the offer stays.
constexpr VideoCase kVideoCases[] = {
    {"finish", 525, 300}, {"fail", 525, 300}, {"skip", 175, 0}, {"none", 0, 0}};

TEST(RewardDispatch, EveryVideoResultOfAGemClaimPaysAsItShouldAndLeadsOn) {
  for (const VideoCase& video : kVideoCases) {
    SCOPED_TRACE(video.mode);
    Playtest won({.level = 4, .tuning = NormalLevels()});
    won.Run(std::string("ads ") + video.mode);
    Win(won);
    won.Run("wait 1\ntap ClaimCollectableReward\nwait 4");
    EXPECT_EQ(won.saved().gems(), video.levelEndGems);
    EXPECT_TRUE(LeadsOn(won));

    // Level 7 shows the plain three-times claim after a loss.
    Playtest lost({.level = 7, .tuning = NormalLevels(R"("use_rewarded_game_over_panel": true)")});
    lost.Run(std::string("ads ") + video.mode);
    Lose(lost);
    lost.Run("tap ClaimGameOverCollectableReward\nwait 2");
    EXPECT_EQ(lost.saved().gems(), video.gameOverGems);
    EXPECT_EQ(lost.IsShown("RestartGame"), video.gameOverGems > 0);
    if (video.gameOverGems == 0) {
      lost.Run("until GetGameOverLevelEarning 6\ntap GetGameOverLevelEarning\nwait 2");
      EXPECT_EQ(lost.saved().gems(), 100);
    }
    EXPECT_TRUE(lost.IsShown("RestartGame"));
  }
}

TEST(RewardDispatch, QuickTapsNeverPayTwice) {
  Playtest won({.level = 4, .tuning = NormalLevels()});
  won.Run("ads finish");
  Win(won);
  won.Run("until GetLevelEarning 6\ntap ClaimCollectableReward");
  // Whatever else reaches the panel in the same moment.
  won.game().hub->GetLevelEarning();
  won.game().hub->GiveCollectableReward();
  won.Wait(4);
  EXPECT_EQ(won.saved().gems(), 525);
  EXPECT_THAT(won.EventsNamed("transaction"), SizeIs(1));

  Playtest lost({.level = 7, .tuning = NormalLevels(R"("use_rewarded_game_over_panel": true)")});
  lost.Run("ads finish");
  Lose(lost);
  lost.Run("until GetGameOverLevelEarning 6\ntap GetGameOverLevelEarning");
  lost.game().hub->GiveGameOverCollectableReward();
  lost.Wait(2);
  EXPECT_EQ(lost.saved().gems(), 100);
}

TEST(MultiplierBars, AClaimPaysWhatTheBarOnScreenShows) {
  // After level 6 the level end shows the first bar; after a loss at level 8 so does the panel.
  Playtest won({.level = 6, .tuning = NormalLevels(R"("Use Dynamic Reward Bar": true)")});
  won.Run("ads finish");
  Win(won);
  auto* bar = won.world().FindByTag(DynamicRewardBar::kTag)->Get<DynamicRewardBar>();
  won.Wait(0.5);
  bar->SetPointerAngle(0);
  won.Frame();
  EXPECT_THAT(won.ShownTexts(), testing::IsSupersetOf({"x5", "875"}));
  won.Run("tap ClaimCollectableReward\nwait 1");
  EXPECT_EQ(won.saved().gems(), 875);

  Playtest lost({.level = 8, .tuning = NormalLevels(R"("use_rewarded_game_over_panel": true)")});
  lost.Run("ads finish");
  Lose(lost);
  bar = lost.world().FindByTag(DynamicRewardBar::kTag)->Get<DynamicRewardBar>();
  bar->SetPointerAngle(20);
  lost.Frame();
  EXPECT_THAT(lost.ShownTexts(), testing::IsSupersetOf({"x3", "300"}));
  lost.Run("tap ClaimGameOverCollectableReward\nwait 1");
  EXPECT_EQ(lost.saved().gems(), 300);
}

TEST(MultiplierBars, TheHalloweenClaimWithNoBarPaysThreeTimes) {
  Playtest play(
      {.tuning = NormalLevels(R"("Use Dynamic Reward Bar": true)"), .scene = "HalloweenLevel"});
  play.Run("ads finish");
  Win(play);
  play.Run("wait 1\ntap ClaimCollectableReward\nwait 1");
  // 100 and 25 for each of the three blocks, three times over.
  EXPECT_EQ(play.saved().gems(), 525);
}

}  // namespace
}  // namespace rimguard
