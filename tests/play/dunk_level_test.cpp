#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_controller.h"
#include "game/modes/dunk_level_panel_controller.h"
#include "game/shell/button_handler.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::SizeIs;

// A new player's first level opens on the dunk offer.
PlaytestOptions DunkOffer(std::string_view move = "") {
  std::string tuning = R"({"new_level_order_version_1_77": "Normal")";
  if (!move.empty()) tuning += fmt::format(R"(, "dunk_animation_order_version_1_77": "{}")", move);
  return {.level = 2, .tuning = tuning + "}"};
}

DunkController& DunkOf(Playtest& play) {
  return *play.game().level->player->object().Get<DunkController>();
}

void TakeOffer(Playtest& play) { play.Run("ads finish\nuntil ClaimDunkLevel\ntap ClaimDunkLevel"); }

// Takes the taps of a dunk, as many as there are grades.
void Dunk(Playtest& play, std::initializer_list<int> grades) {
  for (const int grade : grades) ASSERT_TRUE(TapBarAt(play, DunkOf(play).tap, grade));
}

TEST(DunkLevel, ThreeGreenTapsPayAHundredAndFiftyGemsAndTheNextLevelPlaysAtNormalSpeed) {
  Playtest play(DunkOffer());
  EXPECT_TRUE(play.IsShown("dunkLevelPanel"));
  TakeOffer(play);
  EXPECT_TRUE(play.IsShown("gamePlayPanel"));
  Dunk(play, {kGreen, kGreen, kGreen});
  EXPECT_EQ(play.game().dunkLevel.extraCollectableCount, 150);
  play.Until("levelCompletedPanel");
  EXPECT_THAT(play.EventsNamed("dunk_level_completed"), SizeIs(1));
  EXPECT_THAT(play.EventsNamed("dunk_level_failed"), SizeIs(0));
  EXPECT_EQ(play.saved().GetInt(key::kDunkAnimationIndex), 1);

  const int scenes = play.world().scenesLoaded();
  play.Run("until GetLevelEarning\ntap GetLevelEarning");
  ASSERT_TRUE(play.WaitFor([&] { return play.world().scenesLoaded() > scenes; }));
  play.Until("StartGame");
  EXPECT_EQ(play.world().clock().scale, 1);
  EXPECT_EQ(play.world().clock().physicsStep(), Clock::kNormalPhysicsStep);
  EXPECT_FALSE(play.IsShown("dunkLevelPanel"));
}

TEST(DunkLevel, AMissEndsTheDunkOnTheLevelEndWithTheGemsWonSoFar) {
  struct Case {
    std::vector<int> grades;
    int gems;
  };
  // -1 lets the bar run out.
  for (const Case& dunk : {Case{{kRed}, 0}, Case{{-1}, 0}, Case{{kYellow, kOrange, kRed}, 40}}) {
    SCOPED_TRACE(dunk.grades.size());
    Playtest play(DunkOffer());
    TakeOffer(play);
    for (const int grade : dunk.grades) ASSERT_TRUE(TapBarAt(play, DunkOf(play).tap, grade));
    play.Until("levelCompletedPanel");
    EXPECT_TRUE(play.game().level->isGameOver);
    EXPECT_EQ(play.game().dunkLevel.extraCollectableCount, dunk.gems);
    EXPECT_THAT(play.EventsNamed("dunk_level_failed"), SizeIs(1));
    EXPECT_THAT(play.EventsNamed("dunk_level_completed"), SizeIs(0));
  }
}

TEST(DunkLevel, EveryMoveOfTheOfferGoesIn) {
  for (const std::string_view move :
       {"Standart", "360", "JumpingForward", "Windmill", "BetweenTheLegs", "OffTheBackboard",
        "OverTheCar", "BovandirJump", "HangBackwards"}) {
    SCOPED_TRACE(move);
    Playtest play(DunkOffer(move));
    TakeOffer(play);
    // Off the backboard, the take-off needs no tap.
    const bool twoTaps = move == "OffTheBackboard";
    Dunk(play, twoTaps ? std::initializer_list<int>{kGreen, kGreen}
                       : std::initializer_list<int>{kGreen, kGreen, kGreen});
    play.Until("levelCompletedPanel");
    EXPECT_EQ(play.game().dunkLevel.extraCollectableCount, twoTaps ? 100 : 150);
    EXPECT_FALSE(play.game().level->isGameOver);
  }
}

// Off the backboard the take-off takes no tap and waits for none: the final bar opens as the ball
// comes back off the board, 0.45 + 0.3 s after it was thrown there.
TEST(DunkLevel, OffTheBackboardTheFinalBarOpensAsTheBallComesBackOffTheBoard) {
  Playtest play(DunkOffer("OffTheBackboard"));
  TakeOffer(play);
  DunkController& dunk = DunkOf(play);
  ASSERT_TRUE(TapBarAt(play, dunk.tap, kGreen));
  ASSERT_TRUE(play.WaitFor([&] { return dunk.ball->object().parent() == nullptr; }, 5));
  const double thrown = play.world().clock().now();
  ASSERT_TRUE(play.WaitFor([&] { return static_cast<bool>(dunk.tap.Bar); }, 5));
  EXPECT_NEAR(play.world().clock().now() - thrown, 0.75, 1.5 / 60);
}

// The no-thanks button waits out its delay; declining moves the offers on to the next move.
TEST(DunkLevel, TheOfferCanBeDeclinedOnlyAfterItsDelay) {
  Playtest play(DunkOffer());
  play.Until("dunkLevelPanel");
  play.Wait(4.8);
  EXPECT_FALSE(play.IsShown("LoseReward:Dunk"));
  play.Wait(0.4);
  play.Run("tap LoseReward:Dunk");
  EXPECT_TRUE(play.IsShown("startPanel"));
  EXPECT_THAT(play.EventsNamed("dunk_level_rejected"), SizeIs(1));
  EXPECT_EQ(play.saved().GetInt(key::kDunkAnimationIndex), 1);
  EXPECT_EQ(play.saved().GetInt(key::kRewardedOrderIndex), 0);
}

// Each close moves the offer on a move, whether it was taken or not: four bring it round again.
TEST(DunkLevel, TheOfferNamesTheMovesInTurn) {
  Playtest play(DunkOffer());
  play.Until("dunkLevelPanel");
  Object& offer = *play.game().hub->panels().dunkLevelPanel;
  std::vector<std::string> prompts;
  for (int opening = 0; opening < 5; ++opening) {
    offer.Show();
    play.Frame();
    prompts.push_back(offer.Get<DunkLevelPanelController>()->promptText->text);
    offer.Hide();
  }
  EXPECT_THAT(prompts, testing::ElementsAre("WANNA DUNK?", "WANNA 360?", "WANNA LEANER DUNK?",
                                            "WANNA WINDMILL?", "WANNA DUNK?"));
}

// What the player sees the arrow stop on is what he is given.
TEST(DunkLevel, TheArrowStopsWhereItIsTappedAndThatZoneIsTheGrade) {
  for (const int grade : {kGreen, kYellow, kOrange, kRed}) {
    SCOPED_TRACE(grade);
    Playtest play(DunkOffer());
    TakeOffer(play);
    const TimingTap& tap = DunkOf(play).tap;
    ASSERT_TRUE(play.WaitFor([&] { return static_cast<bool>(tap.Bar); }));
    const Ref<BarController> bar = tap.Bar;
    ASSERT_TRUE(play.WaitFor([&] { return InMiddleOfZone(*bar, grade); }));
    play.Tap(Vec2(0.5F, 0.55F));
    ASSERT_TRUE(play.WaitFor([&] { return tap.isPlayerPressedBar; }));
    const float stopped = ArrowDegrees(*bar);
    play.Frame();
    EXPECT_EQ(ArrowDegrees(*bar), stopped);
    EXPECT_EQ(bar->Decision(), grade);
    ASSERT_TRUE(play.WaitFor([&] { return !tap.Bar; }));
    EXPECT_EQ(tap.decision, grade);
  }
}

// The settings opened from the pause panel keep the game paused, so the bar is still there after.
TEST(DunkLevel, ABarWaitsThroughThePausePanelAndItsSettings) {
  Playtest play(DunkOffer());
  TakeOffer(play);
  const TimingTap& tap = DunkOf(play).tap;
  ASSERT_TRUE(play.WaitFor([&] { return static_cast<bool>(tap.Bar); }));
  play.Run("tap PauseGame\ntap OpenSettings\nwait 12");
  EXPECT_TRUE(tap.Bar);
  play.Run("tap Back\nwait 12\ntap ResumeGame\nwait 0.5");
  ASSERT_TRUE(tap.Bar);
  EXPECT_FLOAT_EQ(play.world().clock().scale, kSlowMotion);
  Dunk(play, {kGreen, kGreen, kGreen});
  play.Until("levelCompletedPanel");
  EXPECT_THAT(play.EventsNamed("dunk_level_completed"), SizeIs(1));
}

// The app goes to the background in the very frame in which a bar would open.
TEST(DunkLevel, APauseInTheFrameThatOpensABarHoldsThroughItsSettings) {
  int framesToBar = 0;
  {
    Playtest play(DunkOffer());
    TakeOffer(play);
    const TimingTap& tap = DunkOf(play).tap;
    for (; !tap.Bar && framesToBar < 6000; ++framesToBar) play.Frame();
  }
  Playtest play(DunkOffer());
  TakeOffer(play);
  for (int frame = 1; frame < framesToBar; ++frame) play.Frame();
  play.PauseApp();
  play.Frame();
  EXPECT_TRUE(play.IsShown("pausePanel"));
  const double paused = play.world().clock().now();
  play.Run("tap OpenSettings\nwait 5");
  EXPECT_EQ(play.world().clock().now(), paused);
  play.Run("tap Back\ntap ResumeGame\nwait 0.5");
  EXPECT_TRUE(DunkOf(play).tap.Bar);
  EXPECT_FLOAT_EQ(play.world().clock().scale, kSlowMotion);
}

}  // namespace
}  // namespace rimguard
