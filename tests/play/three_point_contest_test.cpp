#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/three_point_contest_controller.h"
#include "game/opponents/ball_rack.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The contest's button is on the main menu. One ball a rack keeps a round short.
PlaytestOptions Contest(int round, std::string_view more = "") {
  return {.level = 12,
          .prepareSave =
              [round](SavedState& saved) { saved.SetInt(key::kThreePointContestLevel, round); },
          .tuning = fmt::format(R"({{"new_level_order_version_1_77": "Normal",
              "Dunk Mode Active": false, "open_three_point_contest_mode": true,
              "ball_counts_three_point_contest_mode": "1,1,1,1",
              "three_point_contest_thresholds": "4,4,4,4"{}}})",
                                more)};
}

ThreePointContestController& ContestOf(Playtest& play) {
  return *play.game().level->player->object().Get<ThreePointContestController>();
}

void Enter(Playtest& play) {
  play.Run(
      "ads finish\nuntil OpenThreePointContestOfferPanel\ntap OpenThreePointContestOfferPanel\n"
      "tap Claim3PointContestLevel");
}

// Each rack's only ball is a money ball, worth two.
void ShootAll(Playtest& play, int grade, int shots = ThreePointContestController::kSpots) {
  for (int shot = 0; shot < shots; ++shot) ASSERT_TRUE(TapBarAt(play, ContestOf(play).tap, grade));
}

TEST(ThreePointContest, WinningTheFinalGoesBackToTheFirstRound) {
  for (const int round : {0, 3}) {
    SCOPED_TRACE(round);
    Playtest play(Contest(round));
    Enter(play);
    EXPECT_EQ(play.game().level->bonusMode, BonusMode::kThreePointContest);
    ShootAll(play, kGreen);
    play.Until("levelCompletedPanel", 20);
    EXPECT_GE(ContestOf(play).totalBaskets, 4);
    EXPECT_EQ(ContestOf(play).totalBaskets % 2, 0);
    EXPECT_EQ(play.saved().GetInt(key::kThreePointContestLevel), round == 3 ? 0 : round + 1);
    EXPECT_THAT(play.EventsNamed("three_point_contest_level_completed"), SizeIs(1));
  }
}

// Each win opens the next scene on the round selector, with the next round to play.
TEST(ThreePointContest, FourWonRoundsComeBackToTheFirst) {
  Playtest play(Contest(0, R"(, "three_point_contest_thresholds": "0,0,0,0")"));
  Enter(play);
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    ShootAll(play, kRed);
    play.Run("until GetLevelEarning 20\ntap GetLevelEarning\nuntil Claim3PointContestLevel 20");
    EXPECT_EQ(play.saved().GetInt(key::kThreePointContestLevel), round % 4);
    EXPECT_THAT(play.PressableButtons(), testing::Contains("Claim3PointContestLevel"));
    play.Run("tap Claim3PointContestLevel");
  }
}

// A won round pays its own entry of the earnings, whichever round it was.
TEST(ThreePointContest, EachWonRoundPaysItsOwnEarning) {
  struct Row {
    int round;
    int gems;
  };
  for (const Row& row : {Row{0, 250}, Row{1, 500}, Row{2, 750}, Row{3, 1000}}) {
    SCOPED_TRACE(row.round);
    Playtest play(Contest(row.round, R"(, "three_point_contest_thresholds": "0,0,0,0")"));
    Enter(play);
    ShootAll(play, kRed);
    play.Run("until GetLevelEarning 20\ntap GetLevelEarning\nuntil Claim3PointContestLevel 20");
    EXPECT_EQ(play.saved().gems(), row.gems);
  }
}

TEST(ThreePointContest, ALostRoundNamesItselfAndARestartRunsWithNoPanelOverIt) {
  Playtest play(Contest(2));
  Enter(play);
  ShootAll(play, kRed);
  play.Until("threePointContestGameOverPanel", 20);
  EXPECT_THAT(play.ShownTexts(), testing::Contains("FAILED SEMI FINAL!"));
  EXPECT_FALSE(play.IsShown("CloseThreePointContestGameOver"));
  EXPECT_EQ(play.saved().GetInt(key::kThreePointContestLevel), 2);

  const int scenes = play.world().scenesLoaded();
  play.Run("tap ClaimRestart3PointContestLevel");
  ASSERT_TRUE(play.WaitFor([&] { return play.world().scenesLoaded() > scenes; }));
  play.Wait(0.5);
  EXPECT_THAT(play.ShownPanels(), ElementsAre("gamePlayPanel"));
  EXPECT_EQ(play.game().level->bonusMode, BonusMode::kThreePointContest);
  ShootAll(play, kRed);
  play.Until("CloseThreePointContestGameOver", 20);
  play.Run("tap CloseThreePointContestGameOver");
  play.Until("threePointContestOfferPanel", 20);
}

// In frozen time the bar waits for its tap for ever; the clock in real time ends the round.
TEST(ThreePointContest, FrozenTimeWaitsForTheTapAndTheClockFailsTheRound) {
  Playtest play(Contest(0, R"(, "three_point_contest_shot_bar_mode": 1,
      "three_point_contest_time": 6)"));
  Enter(play);
  const TimingTap& tap = ContestOf(play).tap;
  ASSERT_TRUE(play.WaitFor([&] { return static_cast<bool>(tap.Bar); }));
  EXPECT_EQ(play.world().clock().scale, 0);
  play.Wait(8);
  play.Until("threePointContestGameOverPanel", 5);
  EXPECT_EQ(play.world().clock().scale, 1);
  EXPECT_FALSE(tap.Bar);
  EXPECT_THAT(play.EventsNamed("three_point_contest_failed"), SizeIs(1));
  // The dropped ball lands on the stands rather than falling through them.
  for (const Ref<BallRack>& rack : ContestOf(play).balls) {
    EXPECT_NE(rack->frame->object().Get<Collider>(), nullptr);
  }
}

// Paused and resumed, a frozen bar freezes again, and its tap still goes on with the round.
TEST(ThreePointContest, AFrozenBarOutlastsAPauseAndTakesItsTap) {
  Playtest play(Contest(0, R"(, "three_point_contest_shot_bar_mode": 1)"));
  Enter(play);
  const TimingTap& tap = ContestOf(play).tap;
  ASSERT_TRUE(play.WaitFor([&] { return static_cast<bool>(tap.Bar); }));
  play.Run("tap PauseGame\nwait 2\ntap ResumeGame\nwait 0.2");
  ASSERT_TRUE(tap.Bar);
  EXPECT_EQ(play.world().clock().scale, 0);
  ASSERT_TRUE(TapBarAt(play, tap, kGreen));
  EXPECT_EQ(play.world().clock().scale, 1);
  EXPECT_TRUE(ContestOf(play).tap.isPlayerPressedBar);
}

TEST(ThreePointContest, TheRoundSelectorPassesWonRoundsAndLocksTheRest) {
  Playtest play(Contest(2));
  play.Run("until OpenThreePointContestOfferPanel\ntap OpenThreePointContestOfferPanel");
  EXPECT_THAT(play.PressableButtons(),
              ElementsAre("CloseThreePointContestOfferPanel", "Claim3PointContestLevel"));
  play.Run("tap CloseThreePointContestOfferPanel");
  EXPECT_TRUE(play.IsShown("startPanel"));
}

// The round to play is the panel's main action, and lies in the lower half on every shape.
TEST(ThreePointContest, TheRoundToPlayLiesInTheLowerHalf) {
  for (const glm::ivec2 size :
       {glm::ivec2(720, 960), glm::ivec2(540, 960), glm::ivec2(540, 1260)}) {
    for (const int round : {0, 3}) {
      PlaytestOptions options = Contest(round);
      options.size = size;
      Playtest play(options);
      play.Run(
          "until OpenThreePointContestOfferPanel\ntap OpenThreePointContestOfferPanel\nwait 1");
      EXPECT_GT(play.Where("Claim3PointContestLevel").y, 0.5F) << size.x << "x" << size.y;
    }
  }
}

}  // namespace
}  // namespace rimguard
