/*
 * Plays the bonus modes from the button that opens them to the panel that ends them, over levels
 * of differing types. Each case builds a fresh Playtest from tuning, scripts the way in with Run,
 * and then takes the mode's controller from the level's player object. TapBarAt drives that
 * controller's timing tap, and Until waits for the result panel before the outcome is checked. The
 * claim has to come before the taps, since TapBarAt waits for a bar that the mode opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/modes/dunk_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "game/modes/three_point_contest_controller.h"
#include "game/opponents/dunker_target_controller.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::SizeIs;

// Every kind of level that a bonus offer can open over.
constexpr std::string_view kLevelTypes[] = {"Normal", "AlleyOop",   "Tramboline", "BallMachine",
                                            "Dunk",   "SerialShot", "Shot"};

// Doubled braces come out of fmt::format as single ones, leaving the JSON around the two inserted
// names: OfferIn("Shot", "Dunk") orders a Shot level with a Dunk offer. The ball count of 1 is
// what lets the shot test finish after a single tap.
PlaytestOptions OfferIn(std::string_view levelType, std::string_view offer) {
  return {.level = 2,
          .tuning = fmt::format(R"({{"new_level_order_version_1_77": "{}", "rewarded_order": "{}",
              "ball_count_in_shot_rewarded_level": 1}})",
                                levelType, offer)};
}

TEST(BonusScenes, TheDunkLevelTakesOverEveryKindOfLevel) {
  for (const std::string_view type : kLevelTypes) {
    SCOPED_TRACE(type);
    Playtest play(OfferIn(type, "Dunk"));
    play.Run("ads finish\nuntil ClaimDunkLevel\ntap ClaimDunkLevel");
    auto& dunk = *play.game().level->player->object().Get<DunkController>();
    // TapBarAt returns true only after its bar has gone, so each pass meets the next of three
    // bars; ASSERT_TRUE ends the test at the first one that fails.
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(TapBarAt(play, dunk.tap, kGreen));
    play.Until("levelCompletedPanel", 20);
    EXPECT_THAT(play.EventsNamed("dunk_level_completed"), SizeIs(1));
    // Nothing of the level it took over is left in the air, such as the dunk level's ring.
    int rings = 0;
    play.world().ForEach<DunkerTargetController>([&rings](DunkerTargetController&) { ++rings; });
    EXPECT_EQ(rings, 0);
  }
}

TEST(BonusScenes, TheShotChallengeTakesOverEveryKindOfLevel) {
  for (const std::string_view type : kLevelTypes) {
    SCOPED_TRACE(type);
    Playtest play(OfferIn(type, "Shot"));
    play.Run("ads finish\nuntil ClaimShotLevel\ntap ClaimShotLevel");
    auto& shooter = *play.game().level->player->object().Get<RewardedShooterController>();
    ASSERT_TRUE(TapBarAt(play, shooter.tap, kGreen));
    play.Until("levelCompletedPanel", 20);
    EXPECT_EQ(shooter.totalBaskets, 1);
  }
}

// The fever form would do nothing for a mode: neither the in-level panel nor the pause sells it.
TEST(BonusScenes, NoFeverIsSoldWhileAModeRuns) {
  for (const std::string_view offer : {"Dunk", "Shot"}) {
    SCOPED_TRACE(offer);
    Playtest play(OfferIn("Normal", offer));
    play.Run(fmt::format("ads finish\nuntil Claim{0}Level\ntap Claim{0}Level\nwait 0.5", offer));
    EXPECT_FALSE(play.IsShown("ClaimFeverMode"));
    play.Run("tap PauseGame\nwait 0.5");
    // Seeing ResumeGame proves the pause panel is up, so the missing fever button below is not
    // just a panel that has yet to open.
    EXPECT_TRUE(play.IsShown("ResumeGame"));
    EXPECT_FALSE(play.IsShown("ClaimFeverMode"));
  }
}

// The contests open from the main menu, which every one of these levels has.
TEST(BonusScenes, TheContestsTakeOverEveryKindOfLevel) {
  for (const std::string_view type : kLevelTypes) {
    SCOPED_TRACE(type);
    Playtest play({.level = 14,
                   .tuning = fmt::format(R"({{"new_level_order_version_1_77": "{}",
                       "Dunk Mode Active": false, "use_only_dunk_contest": true,
                       "open_three_point_contest_mode": true,
                       "ball_counts_three_point_contest_mode": "1,1,1,1"}})",
                                         type)});
    // Move 0 is given before its button is tapped, because tapping a move that is not owned goes
    // to paying for it instead of playing it.
    play.saved().SetBoolAt(key::kOwnedDunkContests, 0, true);
    play.Run("ads finish\nuntil OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:0");
    auto& dunk = *play.game().level->player->object().Get<DunkContestController>();
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(TapBarAt(play, dunk.tap, kGreen));
    play.Until("dunkContestLevelCompletedPanel", 30);

    play.Run(
        "until CompleteLevel\ntap CompleteLevel\nuntil CloseDunkContestOfferPanel\ntap "
        "CloseDunkContestOfferPanel");
    play.Run(
        "until OpenThreePointContestOfferPanel\ntap OpenThreePointContestOfferPanel\n"
        "tap Claim3PointContestLevel");
    auto& threes = *play.game().level->player->object().Get<ThreePointContestController>();
    // Red taps take this contest to its game-over panel, so the test covers one contest won and
    // one lost.
    for (int shot = 0; shot < 5; ++shot) ASSERT_TRUE(TapBarAt(play, threes.tap, kRed));
    play.Until("threePointContestGameOverPanel", 30);
  }
}

}  // namespace
}  // namespace rimguard
