/*
 * Drives the menus, prompts, in-level display and end-of-level panels, mostly by tapping named
 * buttons, and checks what is shown, saved and reported. Each test starts its own game from a
 * chosen save, tuning or scene and steps it with short scripts. Where only the panel matters, the
 * tests call the level or its panel directly instead of playing up to that moment. A relaunch
 * separates what reached the save from what lived only in memory, so several tests read gems and
 * levels after one. Buttons can come in later than their panel, so the waits before taps and
 * checks matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/paint/glyphs.h"
#include "game/level/game_controller.h"
#include "game/level/game_play_panel_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"
#include "play/level_play.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Normal levels only, with no bonus offer ahead of the menu.
std::string Tuning(const std::string& more = "") {
  // The extra text is spliced in as raw JSON members, so it must be "key": value pairs with
  // neither braces nor a leading comma; the comma is added here only when there is something to
  // follow it.
  return R"({"new_level_order_version_1_77": "Normal", "Dunk Mode Active": false)" +
         (more.empty() ? "" : ", " + more) + "}";
}

// Makes the given number of blocks and then ends the level by a direct call, so the outcome does
// not hang on how the shots go. It must start from a game that can still reach the start panel,
// and it returns one second after the completed panel appears, before the earning button is there.
void Win(Playtest& play, int blocks) {
  play.Run("until startPanel\ntap StartGame");
  BlockTimes(play, blocks);
  play.game().level->LevelCompleted();
  play.Until("levelCompletedPanel");
  play.Wait(1);
}

// Looking up an icon that was not baked is fatal, and would otherwise wait until it is first drawn.
void LookUpIcons(const Object& node, const Glyphs& glyphs) {
  // An empty name means that no icon is set, so it must not reach the fatal lookup.
  const auto lookUp = [&glyphs](std::string_view name) {
    if (!name.empty()) glyphs.Icon(name);
  };
  if (const auto* image = node.Get<Image>()) lookUp(image->sprite.icon);
  if (const auto* text = node.Get<Text>()) {
    lookUp(text->style.iconBefore);
    lookUp(text->style.iconAfter);
  }
  // The walk does not ask whether a node is shown, so panels that are still hidden are checked
  // too.
  for (const Object* child : node.children()) LookUpIcons(*child, glyphs);
}

TEST(Panels, EveryIconThatTheyNameIsBaked) {
  Playtest play;
  for (const Object* root : play.world().Roots()) LookUpIcons(*root, play.world().Shared<Glyphs>());
}

TEST(MainMenu, EachPromptTakesItsPlaceOnce) {
  // Makes both prompts due at level 2, the level that this game opens at.
  const auto due = [](SavedState& saved) {
    saved.SetInt(key::kChristmasModeLevel, 2);
    saved.SetBool(key::kIsChristmasModeLevelSaved, true);
    saved.SetInt(key::kNewHoopsAndStickersLevel, 2);
    saved.SetBool(key::kNewHoopsAndStickersLevelSaved, true);
  };
  Playtest play(
      {.level = 2, .prepareSave = due, .tuning = Tuning(R"("activate_christmas_mode": true,
      "new_year_dunk_challange_remaining_time": "2027-01-15", "open_hoop_tab": true,
      "new_hoops_and_stickers_close_button": true)")});
  play.Wait(1);
  EXPECT_THAT(play.ShownPanels(), ElementsAre("christmasModePromptPanel"));
  play.Run("tap CloseChristmasModePromptPanel\nwait 1");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("hoopAndStickerPromptPanel"));
  play.Tap("CloseNewHoopsAndStickers");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("startPanel"));
  // Nobody closes a prompt after the relaunch, so reaching the start panel shows that neither came
  // back.
  play.Relaunch();
  play.Until("startPanel", 1);
}

TEST(Settings, ASettingSurvivesARestartAndBackReturnsToTheStillPausedGame) {
  Playtest play({.tuning = Tuning()});
  play.Run("until startPanel\ntap StartGame\ntap PauseGame\nwait 1\ntap OpenSettings\nwait 1");
  play.Run("tap soundToggle\ntap Back");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("pausePanel"));
  // A scale of 0 means that the game stands still: going back from the settings must not start it
  // again, only the resume button may.
  EXPECT_EQ(play.world().clock().scale, 0);
  play.Run("wait 1\ntap ResumeGame");
  EXPECT_EQ(play.world().clock().scale, 1);

  play.Relaunch();
  play.Run("until startPanel\ntap OpenSettings");
  EXPECT_THAT(play.ShownTexts(), IsSupersetOf({"Sound Off", "Vibration On"}));
  // One tap makes one report; reading the setting back after the relaunch must not add another.
  EXPECT_EQ(play.EventsNamed("sound_off").size(), 1U);
}

TEST(MainMenu, AnUpgradeTakesGemsIfThereAreEnoughAndOtherwiseAVideo) {
  Playtest play({.level = 1,
                 .prepareSave = [](SavedState& saved) { saved.AddGems(999); },
                 .tuning = Tuning()});
  play.Run("ads finish\nuntil startPanel\nwait 1\ntap UpgradeFans");
  // The upgrade costs 500, which takes 999 gems down to 499.
  EXPECT_EQ(play.saved().gems(), 499);
  EXPECT_THAT(play.EventsNamed("transaction"), ElementsAre(HasSubstr("Fan Upgraded")));
  EXPECT_THAT(play.ShownTexts(), IsSupersetOf({"499", "Level 2", "+10%", "0/1"}));

  play.Run("tap UpgradeCheerLeaders\nwait 1");
  play.Relaunch();
  EXPECT_EQ(play.saved().GetInt(key::kFanLevel), 2);
  // The cheerleaders rise a level while the gems stay at 499, so the finished video paid for this
  // one.
  EXPECT_EQ(play.saved().GetInt(key::kCheerleaderLevel), 2);
  EXPECT_EQ(play.saved().gems(), 499);
}

TEST(MainMenu, AVideoCountPastTheNeededNumberStillLevelsUpAsFarAsTheTop) {
  const auto watchedThree = [](SavedState& saved) {
    saved.SetInt(key::kFanLevel, 12);
    // The counts are kept per level, starting from 0, so those for level 12 are at index 11. Three
    // videos are already counted there before the tap adds its own.
    saved.SetIntAt(key::kTotalVideosWatchedFan, 11, 3);
  };
  Playtest play({.level = 1, .prepareSave = watchedThree, .tuning = Tuning()});
  play.Run("ads finish\nuntil startPanel\nwait 1\ntap UpgradeFans\nwait 1");
  EXPECT_EQ(play.saved().GetInt(key::kFanLevel), 13);
  // Level 13 is the top, so the button must go dead rather than sell a level beyond it.
  EXPECT_FALSE(play.CanPress("UpgradeFans"));
}

TEST(MainMenu, ThePlayerHasHisBoughtHeightBeforeTheMenuIsEverShown) {
  Playtest play({.level = 1,
                 .prepareSave = [](SavedState& saved) { saved.SetInt(key::kHeightLevel, 20); },
                 .tuning = R"({"use_height_upgrade_on_start_screen": true})"});
  // Nothing is run or waited for first, so the height must already be in place when the game has
  // been set up. Height level 20 gives the tuning's greatest height.
  EXPECT_FLOAT_EQ(*play.game().level->UpgradedPlayerHeight(), play.game().tuning.maxPlayerHeight);
}

TEST(MainMenu, TheStoryAndTheContestLocksFollowTheLevel) {
  Playtest play({.level = 11, .tuning = Tuning(R"("use_level_progress_bar": true,
      "open_three_point_contest_mode": true, "use_only_dunk_contest": true)")});
  play.Until("startPanel");
  EXPECT_THAT(play.ShownTexts(), IsSupersetOf({"11", "15", "Level 12"}));
  EXPECT_TRUE(play.CanPress("OpenThreePointContestOfferPanel"));
  EXPECT_FALSE(play.CanPress("OpenDunkContestPanel"));
  // The locked contest's name is greyed; the open one's keeps its colour.
  const auto& menu = *play.game().hub->panels().startPanel->Get<StartPanelController>();
  // The grey is 123 of 255, or 0.48235294, and one channel is enough to tell it from the untouched
  // 1.
  EXPECT_FLOAT_EQ(menu.dunkContestButton.label->color.g, 0.48235294F);
  EXPECT_FLOAT_EQ(menu.threePointContestButton.label->color.g, 1);
}

TEST(InLevelPanel, APauseInTheMiddleOfACallLeavesNothingStuckOnScreen) {
  Playtest play({.tuning = Tuning()});
  play.Run("until startPanel\ntap StartGame");
  // Both calls are started by hand and paused 0.2 s in, while they are still on screen. After the
  // resume the foul count of 1/3 must stay, but the passing texts must be gone.
  play.game().level->playPanel().Faul();
  play.game().level->playPanel().ActivateBlockText();
  play.Run("wait 0.2\ntap PauseGame\nwait 1\ntap ResumeGame\nwait 1");
  EXPECT_THAT(play.ShownTexts(), Contains("1/3"));
  EXPECT_THAT(play.ShownTexts(), Not(Contains("FOUL!")));
  EXPECT_FALSE(play.game().level->playPanel().BlockText->object().shown());
}

TEST(LevelCompleted, EitherChoicePaysOnceAndLeadsToTheNextLevel) {
  // Three blocks earn 175, and the claim button pays three times that, 525.
  const std::pair<const char*, int> choices[] = {{"GetLevelEarning", 175},
                                                 {"ClaimCollectableReward", 525}};
  for (const auto& [button, gems] : choices) {
    Playtest play({.tuning = Tuning()});
    play.Run("ads finish");
    Win(play, 3);
    EXPECT_FALSE(play.IsShown("GetLevelEarning"));
    play.Until("GetLevelEarning", 5);
    EXPECT_THAT(play.ShownTexts(), IsSupersetOf({"Level 1", "+175", "+525"}));

    play.Wait(1);
    play.Tap(button);
    play.Wait(0.5);
    // Once a choice is made no button can be pressed, so a second tap cannot pay again while the
    // panel leaves.
    EXPECT_THAT(play.PressableButtons(), testing::IsEmpty());
    play.Until("startPanel", 3);
    play.Relaunch();
    EXPECT_EQ(play.saved().gems(), gems);
  }
}

TEST(LevelCompleted, AFinishedCourtCountsOnceWithOrWithoutTheStory) {
  for (const std::string story : {"true", "false"}) {
    Playtest play({.level = 5, .tuning = Tuning(R"("use_level_progress_bar": )" + story)});
    Win(play, 3);
    // Returning from the settings shows the completed panel a second time, which must not count
    // the court again.
    play.Run("tap OpenSettings\nwait 1\ntap Back");
    EXPECT_THAT(play.ShownPanels(), ElementsAre("levelCompletedPanel"));
    EXPECT_EQ(play.saved().GetInt("AchivementsTotalCompletedCourts"), 1);
  }
}

TEST(LevelCompleted, OnlyHalloweenHasTheExitButtonAndItPaysOnce) {
  const std::string tuning = Tuning(R"("use_exit_button_on_halloween_level_end": true)");
  Playtest normal({.tuning = tuning});
  Win(normal, 3);
  // Waits until the usual button has come in, since a missing exit button would prove nothing
  // before that.
  normal.Until("GetLevelEarning", 6);
  EXPECT_FALSE(normal.IsShown("CloseHalloweenLevel"));

  Playtest halloween({.tuning = tuning, .scene = "HalloweenLevel"});
  Win(halloween, 4);
  halloween.Run("tap OpenSettings\nwait 1\ntap Back\nuntil CloseHalloweenLevel 6");
  // The trip through the settings must neither pay the 200 again nor lose the new record's text.
  EXPECT_EQ(halloween.saved().gems(), 200);
  EXPECT_EQ(halloween.saved().GetInt(key::kHalloweenLevelBlockRecord), 4);
  EXPECT_THAT(halloween.ShownTexts(), Contains("NEW RECORD!"));
}

// One icon for each block the level needs, five at most, filled block by block; none where
// blocks decide nothing.
TEST(InLevelPanel, ItsBallIconsCountTheNeededBlocksAndFillAsTheyAreMade) {
  struct Case {
    const char* tuning;
    int icons;
  };
  // A need of 8 is cut to 5 icons and a need of 2 gives 2. The ball machine gets icons only when
  // its level can be failed, where 7 is again cut to 5.
  const Case cases[] = {
      {R"({"Dunk Mode Active": false, "new_level_order_version_1_77": "Normal", "Needed Block Count": "8"})",
       5},
      {R"({"Dunk Mode Active": false, "new_level_order_version_1_77": "Normal", "Needed Block Count": "2"})",
       2},
      {R"({"Dunk Mode Active": false, "new_level_order_version_1_77": "Boss"})", 0},
      {R"({"Dunk Mode Active": false, "new_level_order_version_1_77": "BallMachine"})", 0},
      {R"({"Dunk Mode Active": false, "new_level_order_version_1_77": "BallMachine", "can_fail_on_ball_machine": true,
          "Needed Block Count": "7"})",
       5}};
  for (const Case& level : cases) {
    Playtest play({.tuning = level.tuning});
    play.Run("ads none\nuntil StartGame\ntap StartGame");
    const GamePlayPanelController& panel = play.game().level->playPanel();
    // Counts the icons by their own flags alone, so a hidden row has to be ruled out separately,
    // as the last check does.
    const auto shownIcons = [&] {
      int shown = 0;
      for (const Object* icon : panel.BallImages->children()) shown += icon->shownSelf() ? 1 : 0;
      return shown;
    };
    // The shadows are the empty places and give the number of icons; the images over them start
    // hidden and are shown as blocks are made.
    EXPECT_EQ(panel.BallShadows->shownSelf() ? panel.BallShadows->children().size() : 0,
              static_cast<std::size_t>(level.icons))
        << level.tuning;
    EXPECT_EQ(shownIcons(), 0);
    Bot bot(play.world());
    play.WaitFor(
        [&] {
          bot.Act();
          return LevelOf(play).hasEnded();
        },
        120);
    // Blocks beyond the last icon change nothing: 7 blocks with 5 icons fill 5, and a level
    // without icons expects 0 however many the bot makes.
    EXPECT_EQ(panel.BallImages->shownSelf() ? shownIcons() : 0,
              std::min(LevelOf(play).BlockCount, level.icons))
        << level.tuning;
  }
}

}  // namespace
}  // namespace rimguard
