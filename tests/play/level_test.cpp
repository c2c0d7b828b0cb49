/*
 * Drives whole levels through the playtest harness and checks how they start, end, pay and resume.
 * A test fixes its conditions through tuning or a prepared save, lets the bot, a script or plain
 * waiting bring the level to the moment in question, then reads panels, logged events and saved
 * values. Time moves only as the harness runs frames, so the waits between steps are part of each
 * scenario.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/common/item_categories.h"
#include "game/level/game_play_panel_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/r_manager.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Level, EachLevelTypeRoutesToItsScene) {
  // Nine entries for eleven levels: the misspelt ninth falls back to Normal, and the order then
  // wraps, so level 10 takes the first entry again and level 11 the second.
  const std::string order = R"({"new_level_order_version_1_77":
      "Normal,AlleyOop,Tramboline,BallMachine,Boss,Dunk,SerialShot,Shot,Misspelt"})";
  const char* scenes[] = {"Normal", "AlleyOop",  "Tramboline", "BallMachine",
                          "Boss",   "DunkLevel", "SerialShot", "ShotLevel",
                          "Normal", "Normal",    "AlleyOop"};
  for (int level = 1; level <= std::ssize(scenes); ++level) {
    Playtest play({.level = level, .tuning = order});
    EXPECT_EQ(play.world().sceneName(), scenes[level - 1]);
  }
  EXPECT_EQ(Playtest({.tuning = R"({"Show Tutorial": true})"}).world().sceneName(), "Tutorial");
}

TEST(Level, StandingStillIsNoFoulButTooFewBlocksAndTheLevelCanBeSkipped) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  play.Until("skipLevelPanel");
  EXPECT_EQ(LevelOf(play).FaulCount, 0);
  // As many shots as opponents means that the whole line has had its turn, so the failure comes
  // from the missing blocks and not from an early end.
  EXPECT_EQ(LevelOf(play).shotNumber, LevelOf(play).enemyCount);
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Insufficient Block")));

  // Skipping by video counts as completing the level: the saved level moves on to 2 although the
  // level was lost.
  play.Run("ads finish\nwait 0.5\ntap ClaimSkipLevel\nuntil levelCompletedPanel 1");
  EXPECT_EQ(play.saved().level(), 2);
  EXPECT_THAT(play.EventsNamed("level_completed"), ElementsAre(HasSubstr("Skip Level Button")));
}

TEST(Level, ThreeBlocksPayOnceAndTheBalanceAndLevelSurviveARestart) {
  // Three blocks earn 175. A finished video triples that to 525, while a skipped one still pays
  // the plain 175.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"finish", "GetLevelEarning", 175},
      {"finish", "ClaimCollectableReward", 525},
      {"skip", "ClaimCollectableReward", 175}};
  for (const auto& [video, button, gems] : cases) {
    Playtest play;
    play.Run(fmt::format("ads {}", video));
    ASSERT_TRUE(BlockUpTo(play, 3));
    play.Run("until GetLevelEarning\nwait 0.5");
    // The spot is looked up once, so that the second and third taps land where the button was even
    // if the first has already changed the screen. Only one of the three may pay.
    const Vec2 point = play.Where(button);
    for (int tap = 0; tap < 3; ++tap) play.Tap(point);
    play.Wait(3.5);
    EXPECT_EQ(play.world().sceneName(), "AlleyOop");

    play.Relaunch();
    EXPECT_EQ(play.saved().gems(), gems) << button;
    EXPECT_EQ(play.saved().level(), 2);
  }
}

// The app goes to the background in the very frame in which the line runs out.
TEST(Level, APauseInTheFrameInWhichTheLevelEndsHoldsAndLeavesAWayOn) {
  // Returns the number of frames played, which is the frame that brought up the completed panel,
  // or mostFrames if the panel never came.
  const auto playUntilWon = [](Playtest& play, int mostFrames) {
    Bot bot(play.world());
    int frames = 0;
    for (; frames < mostFrames && !play.IsShown("levelCompletedPanel"); ++frames) {
      bot.Act();
      play.Frame();
    }
    return frames;
  };
  // A first run measures how long the win takes, and a second repeats it to one frame short of
  // that. This relies on both runs unfolding identically: if the win comes after frame N, N - 1
  // frames are replayed and the pause meets frame N.
  int framesToWin = 0;
  {
    Playtest play({.tuning = NormalLevels()});
    StartLevel(play);
    framesToWin = playUntilWon(play, 60 * 600);
  }
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  playUntilWon(play, framesToWin - 1);
  play.PauseApp();
  play.Frame();
  // The pause panel must stand alone here. The completed panel may follow only after the game is
  // resumed.
  EXPECT_THAT(play.ShownPanels(), ElementsAre("pausePanel"));
  play.Run("tap ResumeGame\nuntil levelCompletedPanel 5\nuntil GetLevelEarning 10");
}

TEST(Level, TheThirdFoulLosesAndOneSecondChancePlaysOn) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  const auto foulOut = [&] {
    for (int foul = 0; foul < 3; ++foul) ASSERT_TRUE(CommitFoul(play));
  };
  foulOut();
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("\"Faul\"")));
  play.Run("ads finish\nuntil secondChancePanel 2\nwait 0.5\ntap ClaimSecondChance\nwait 2.2");
  EXPECT_EQ(LevelOf(play).FaulCount, 0);
  // The second chance also puts every opponent back at its own place in the line, not just the
  // foul count back to zero.
  for (const Ref<Opponent>& enemy : LevelOf(play).queue->allEnemies) {
    EXPECT_EQ(enemy->object().position(), enemy->Position);
  }
  foulOut();
  // Fouling out again leads to the game over panel, as the second chance is offered once.
  play.Run("until gameOverPanel 2\nautoplay 1");
}

// The give-up button of the second chance waits its delay, then restarts the same level.
TEST(Level, TheSecondChanceLetsThePlayerGiveUpAfterItsDelay) {
  Playtest play({.level = 2, .tuning = NormalLevels()});
  StartLevel(play);
  for (int foul = 0; foul < 3; ++foul) ASSERT_TRUE(CommitFoul(play));
  // The button is still dead after 4.5 seconds and works a second later, which pins its delay
  // between the two.
  play.Run("until secondChancePanel 2\nwait 4.5");
  const std::string giveUp = "SecondChanceRestartGame:SecondChancePanel";
  EXPECT_FALSE(play.CanPress(giveUp));
  play.Run("wait 1\ntap " + giveUp + "\nwait 1");
  EXPECT_THAT(play.EventsNamed("second_chance_rejected"), testing::SizeIs(1));
  EXPECT_EQ(play.saved().level(), 2);
  EXPECT_EQ(LevelOf(play).FaulCount, 0);
  play.Until("StartGame", 8);
}

TEST(Level, ALevelLostOnHeartsIsNotWonWhenTheLineRunsOut) {
  // Three opponents face three hearts and nobody blocks, so the last heart goes just as the line
  // runs out. Both endings fall due together, and only the loss may be reported.
  Playtest play({.tuning = NormalLevels(R"("Activate Heart Counter": true,
                                           "enemy_count_min_max": "3,3")")});
  StartLevel(play);
  play.Wait(25);
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Hearth Ended")));
  EXPECT_THAT(play.EventsNamed("level_completed"), IsEmpty());
  EXPECT_EQ(play.saved().level(), 1);
}

// A second chance after the hearts have run out gives all three back, and the rest of the line
// plays on against them. With hearts there is no count of blocks to meet.
TEST(Level, ASecondChanceGivesTheHeartsBack) {
  // Five opponents leave two after the first three have taken all the hearts. Two more misses
  // cannot empty three hearts, so the level is won even though nobody plays.
  Playtest play({.tuning = NormalLevels(R"("Activate Heart Counter": true,
                                           "enemy_count_min_max": "5,5")")});
  StartLevel(play);
  ASSERT_TRUE(play.WaitFor([&] { return LevelOf(play).isGameOver; }));
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Hearth Ended")));
  const GamePlayPanelController& panel = play.game().level->playPanel();
  const auto hearts = [&] {
    int shown = 0;
    for (const Object* heart : panel.HeartImages->children()) shown += heart->shownSelf() ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(hearts(), 0);

  play.Run("ads finish\nuntil secondChancePanel 2\nwait 0.5\ntap ClaimSecondChance\nwait 0.5");
  // heartCount counts the hearts lost, not those left: 0 goes with three shown and 2 with one.
  EXPECT_EQ(LevelOf(play).heartCount, 0);
  EXPECT_EQ(hearts(), 3);
  ASSERT_TRUE(play.WaitFor([&] { return LevelOf(play).hasEnded(); }));
  EXPECT_TRUE(LevelOf(play).isLevelCompleted);
  EXPECT_GE(LevelOf(play).heartCount, 1);
  EXPECT_EQ(hearts(), 3 - LevelOf(play).heartCount);
  // Still the single failure from before the second chance; the win adds none.
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Hearth Ended")));
}

TEST(Level, TheSettingsLeadBackToWhereTheyWereOpened) {
  Playtest play({.tuning = NormalLevels()});
  const auto visitSettingsFrom = [&](std::string panel) {
    play.Run("wait 0.5\ntap OpenSettings\nwait 0.5\ntap Back");
    EXPECT_THAT(play.ShownPanels(), ElementsAre(panel));
  };
  visitSettingsFrom("startPanel");
  play.Run("tap StartGame\nwait 0.5\ntap PauseGame");
  visitSettingsFrom("pausePanel");
  // Coming back from the settings must leave the game frozen, since the pause panel is still up.
  EXPECT_EQ(play.world().clock().scale, 0);
  play.Run("autoplay 1");
  visitSettingsFrom("levelCompletedPanel");
}

TEST(Level, SavedCodesOutsideTheirListsStillPlay) {
  const auto spoil = [](SavedState& saved) {
    for (const ItemCategory& category : kItemCategories) {
      if (!category.isShowcase()) saved.SetInt(category.equippedKey, 999);
    }
  };
  // Every equipped item outside the showcase categories has code 999. Both play and drawing have
  // to cope with it.
  Playtest play({.level = 1, .prepareSave = spoil, .tuning = NormalLevels()});
  EXPECT_TRUE(BlockUpTo(play, 1));
  play.Draw();
}

TEST(Level, AMilestoneWinIsAttributedAndTheChosenLevelAsksForAReview) {
  // One opponent and no blocks required keep the level short and rule out a loss for too few
  // blocks.
  Playtest play({.level = 10, .tuning = NormalLevels(R"("Use Rate Us": true,
      "Rate Panel Open Level": 10, "enemy_count_min_max": "1,1", "Needed Block Count": "0")")});
  play.Run("autoplay 1");
  EXPECT_NE(play.world().First<RManager>(), nullptr);
  play.Run("ads finish\nautoplay 1");
  // Play has gone on past level 10 by now, yet the milestone is the only win that was attributed.
  EXPECT_THAT(play.EventsNamed("attribution"), ElementsAre(HasSubstr("\"level\":10")));
}

// A block floats up the gems it earns, and never less than one.
TEST(Level, ABlockFloatsUpItsEarning) {
  const std::pair<const char*, const char*> earnings[] = {
      {"", "+25"},
      {R"("Additional Block Earning": 0)", "+1"},
      {R"("Additional Block Earning": 40)", "+40"}};
  for (const auto& [more, shown] : earnings) {
    Playtest play({.tuning = NormalLevels(more)});
    StartLevel(play);
    ASSERT_TRUE(BlockUpTo(play, 1));
    std::vector<std::string> signs;
    // Searches every text in the world for a leading plus, so a second sign or a wrong amount
    // would fail the match as well.
    play.world().ForEach<Text>([&](const Text& text) {
      if (text.text.starts_with('+')) signs.push_back(text.text);
    });
    EXPECT_THAT(signs, ElementsAre(shown)) << more;
  }
}

}  // namespace
}  // namespace rimguard
