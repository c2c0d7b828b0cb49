#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/modes/dunk_contest_panel_controller.h"
#include "game/shell/button_handler.h"
#include "offscreen/picture.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::SizeIs;

constexpr int kWindmill = 3;

// The contest's button is on the main menu, and the windmill is owned.
PlaytestOptions Contest(int round, std::string_view more = "") {
  return {.level = 14,
          .prepareSave =
              [round](SavedState& saved) {
                saved.SetBoolAt(key::kOwnedDunkContests, kWindmill, true);
                saved.SetInt(key::kDunkContestLevel, round);
              },
          .tuning = fmt::format(R"({{"new_level_order_version_1_77": "Normal",
              "Dunk Mode Active": false, "use_only_dunk_contest": true{}}})",
                                more)};
}

DunkContestController& ContestOf(Playtest& play) {
  return *play.game().level->player->object().Get<DunkContestController>();
}

void Perform(Playtest& play, std::initializer_list<int> grades) {
  for (const int grade : grades) ASSERT_TRUE(TapBarAt(play, ContestOf(play).tap, grade));
}

// Windmill's 24 points give each judge 8: taps of 0, 1 and 2 make 21.
TEST(DunkContest, AWindmillGradedZeroOneTwoScoresTwentyOneAndWinsTheFirstThreeRounds) {
  for (const int round : {0, 2, 3}) {
    SCOPED_TRACE(round);
    Playtest play(Contest(round));
    play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:3");
    EXPECT_TRUE(play.IsShown("gamePlayPanel"));
    // Over play, the round's points stand beside its title.
    const Object& target = *play.game().level->playPanel().dunkChallangeTarget;
    EXPECT_TRUE(target.shown());
    EXPECT_EQ(target.children()[0]->Get<Text>()->text, std::to_string(15 + 3 * round));
    EXPECT_THAT(play.ShownTexts(), testing::Contains("Dunk Contest"));
    Perform(play, {kGreen, kYellow, kOrange});
    const bool wins = round < 3;
    play.Until(wins ? "dunkContestLevelCompletedPanel" : "dunkContestGameOverPanel", 30);
    EXPECT_EQ(ContestOf(play).totalScore, 21);
    EXPECT_THAT(play.EventsNamed("dunk_contest_completed"), SizeIs(1));
    EXPECT_THAT(play.EventsNamed("dunk_contest_failed"), SizeIs(wins ? 0 : 1));
    EXPECT_EQ(play.saved().GetInt(key::kDunkContestLevel), wins ? round + 1 : round);
  }
}

// Every move is owned; each is performed with three green taps and goes in.
// Owns all twelve moves, opens the contest and performs `move` with three green taps.
void DunkWithEveryMoveOwned(Playtest& play, int move) {
  for (int owned = 0; owned < 12; ++owned) {
    play.saved().SetBoolAt(key::kOwnedDunkContests, owned, true);
  }
  play.Run(
      fmt::format("until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:{}", move));
  Perform(play, {kGreen, kGreen, kGreen});
}

TEST(DunkContest, EveryMoveOfTheContestGoesIn) {
  for (int move = 0; move < 12; ++move) {
    SCOPED_TRACE(move);
    Playtest play(Contest(0));
    DunkWithEveryMoveOwned(play, move);
    play.Until("dunkContestLevelCompletedPanel", 30);
    EXPECT_EQ(ContestOf(play).totalScore, play.game().tuning.maxPointsForChristmasDunks[move]);
  }
}

// The hanging moves end limp, held by the rim through the votes.
TEST(DunkContest, TheHangingMovesHangFromTheRimThroughTheVotes) {
  for (const int move : {9, 11}) {
    SCOPED_TRACE(move);
    Playtest play(Contest(0));
    DunkWithEveryMoveOwned(play, move);
    const CharacterRig& rig = *play.game().level->player->rig;
    ASSERT_TRUE(play.WaitFor([&] { return rig.ragdoll->pinWeight == 0; }, 10));
    EXPECT_EQ(rig.ragdoll->mode(), Ragdoll::Mode::kActive);
    const Vec3 grip = rig.rightHandBody->object().position();
    EXPECT_LT(glm::distance(grip, Vec3(-13.5F, 5.45F, -0.22F)), 1.5F);
    play.Until("dunkContestLevelCompletedPanel", 15);
    EXPECT_LT(glm::distance(rig.rightHandBody->object().position(), grip), 0.15F);
    EXPECT_GT(rig.hips->object().position().y, 2.5F);
  }
}

TEST(DunkContest, AMissFailsAtOnceWithNoVotes) {
  Playtest play(Contest(0));
  play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:3");
  Perform(play, {kGreen, kGreen, kRed});
  play.Until("dunkContestGameOverPanel", 10);
  EXPECT_EQ(ContestOf(play).totalScore, 0);
  EXPECT_THAT(play.EventsNamed("dunk_contest_completed"), SizeIs(0));
  EXPECT_THAT(play.EventsNamed("dunk_contest_failed"), SizeIs(1));

  // Leaving, the next scene opens on the moves again.
  const int scenes = play.world().scenesLoaded();
  play.Run("ads finish\ntap CloseDunkContestGameOver");
  ASSERT_TRUE(play.WaitFor([&] { return play.world().scenesLoaded() > scenes; }));
  play.Until("dunkContestPanel", 5);
  EXPECT_EQ(play.game().level->bonusMode, BonusMode::kNone);
  EXPECT_EQ(play.world().clock().scale, 1);
}

// A restart reloads the scene straight into the same move, with no offer over it.
TEST(DunkContest, ARestartPlaysTheSameMoveWithNoPanelOverIt) {
  Playtest play(Contest(0));
  play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:3");
  Perform(play, {kRed});
  const int scenes = play.world().scenesLoaded();
  play.Run("until ClaimDunkContestRestartLevel\ntap ClaimDunkContestRestartLevel");
  ASSERT_TRUE(play.WaitFor([&] { return play.world().scenesLoaded() > scenes; }));
  play.Wait(0.5);
  EXPECT_THAT(play.ShownPanels(), testing::ElementsAre("gamePlayPanel"));
  EXPECT_EQ(play.game().level->bonusMode, BonusMode::kDunkContest);
  EXPECT_THAT(play.EventsNamed("dunk_contest_level_restarted"), SizeIs(1));
  Perform(play, {kGreen, kGreen, kGreen});
  play.Until("dunkContestLevelCompletedPanel", 30);
  EXPECT_EQ(ContestOf(play).totalScore, 24);
}

TEST(DunkContest, AllSixRoundsLeadToTheSeasonalRewardWhichIsKeptAtOnce) {
  Playtest play(
      Contest(0, R"(, "max_points_for_christmas_dunks": "30,30,30,30,30,30,30,30,30,30,30,30")"));
  play.Run("ads finish\nuntil OpenDunkContestPanel\ntap OpenDunkContestPanel");
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    // After a round the next scene opens on the moves.
    play.Run("until OpenDunk:3\ntap OpenDunk:3");
    Perform(play, {kGreen, kGreen, kGreen});
    play.Until(round < 5 ? "CompleteLevel" : "GetSanta", 30);
    if (round < 5) play.Run("tap CompleteLevel");
  }
  EXPECT_EQ(play.saved().GetInt(key::kDunkContestLevel), 0);
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedChristmases", 0));
  play.Relaunch();
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedChristmases", 0));
}

// Each video pays for the move whose button was tapped, whichever was tapped before it.
TEST(DunkContest, EveryVideoCountsForTheMoveThatAskedForIt) {
  Playtest play(Contest(0, R"(, "costs_for_christmas_dunks":
      "-2,-2,-2,800,800,800,1200,1200,1200,1750,1750,-3")"));
  play.Run("ads finish\nuntil OpenDunkContestPanel\ntap OpenDunkContestPanel");
  play.Run("tap OpenDunk:11\ntap OpenDunk:2\ntap OpenDunk:11");
  EXPECT_EQ(play.saved().GetIntAt(key::kTotalVideosWatchedDunkContest, 11), 2);
  EXPECT_EQ(play.saved().GetIntAt(key::kTotalVideosWatchedDunkContest, 2), 1);
  EXPECT_EQ(play.saved().GetIntAt(key::kTotalVideosWatchedDunkContest, 0), 0);
  EXPECT_THAT(play.ShownTexts(), testing::Contains("2/3"));
  play.Run("tap OpenDunk:11");
  EXPECT_TRUE(play.saved().GetBoolAt(key::kOwnedDunkContests, 11));
  EXPECT_THAT(play.EventsNamed("RW_DunkContest"), SizeIs(4));
  // Bought with gems, a move is owned but not yet played.
  play.saved().AddGems(800);
  play.Run("tap OpenDunk:4");
  EXPECT_TRUE(play.saved().GetBoolAt(key::kOwnedDunkContests, 4));
  EXPECT_EQ(play.saved().gems(), 0);
  EXPECT_TRUE(play.IsShown("dunkContestPanel"));
}

// The kit's grey marks a price that the gems cannot pay, and follows the balance.
TEST(DunkContest, APriceTheGemsCannotPayIsGrey) {
  Playtest play(Contest(0));
  play.saved().AddGems(600);
  play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel");
  const auto& moves = *play.world().First<DunkContestPanelController>();
  const auto grey = [&](int move) {
    return moves.dunkTypeButtons[move].priceLook->Get<Image>()->sprite.grey;
  };
  EXPECT_FALSE(grey(1));
  EXPECT_TRUE(grey(4));
  play.Run("tap OpenDunk:1\nwait 0.1");
  EXPECT_EQ(play.saved().gems(), 100);
  EXPECT_TRUE(grey(2));
}

// The twelve move cards hide the wall under them up to their straight sides, so that the panel
// fills the screen less than 2.65 times a frame (2.74 times while only what lay inside the box
// their corners leave was hidden).
TEST(DunkContest, TheMovePanelLeavesUndrawnTheWallUnderItsCardsUpToTheirSides) {
  Playtest play(Contest(0));
  play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel\nwait 1");
  play.Draw();
  const nlohmann::json stats = nlohmann::json::parse(play.Stats());
  EXPECT_LT(stats["interface_pixels_max"], 2.65 * 540 * 960);
}

// The move cards' pictures, drawn once, are drawn again once a lost context has taken them.
TEST(DunkContest, ALostContextDrawsTheMoveCardsAgain) {
  PlaytestOptions options = Contest(0);
  options.drawEvery = 1;
  Playtest play(options);
  play.Run("until OpenDunkContestPanel\ntap OpenDunkContestPanel\nwait 3");
  const Picture cards = play.Capture();
  play.LoseContext();
  const Picture blank = play.Capture();
  play.Run("wait 3");
  EXPECT_GT(Unlike(blank, cards), 10'000);
  EXPECT_LT(Unlike(play.Capture(), cards), Unlike(blank, cards) / 20);
}

}  // namespace
}  // namespace rimguard
