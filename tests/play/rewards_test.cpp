/*
 * Brings simulated games to the rewards that follow a level, claims them under each result a video
 * can have, and checks the gems, items and panels that are left. Small helpers win or lose a level
 * by calling the level directly, so a test starts at the payout instead of playing for it. Offers
 * that share one flow are rows of a table, each with a function that reaches the offer and one
 * that checks the outcome. Key chests, multiplier bars, upgraded earnings and button layout have
 * tests of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "game/level/player_controller.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/rewards/dynamic_reward_bar_controller.h"
#include "game/rewards/level_completed_panel_controller.h"
#include "game/rewards/rewarded_game_over_panel_controller.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Wins the level with three blocks, which earns 175 by default.
void Win(Playtest& play) {
  // The pay is 100 for the win and 25 for each block: 100 + 3 × 25 = 175. The level is ended by a
  // direct call, so the outcome does not depend on the opponents.
  StartLevel(play);
  BlockTimes(play, 3);
  LevelOf(play).LevelCompleted();
  play.Until("levelCompletedPanel");
}

// Loses it with two blocks, which earns 100 by default.
void Lose(Playtest& play, std::string_view reason = "Insufficient Block") {
  // Half the win's base and 25 for each block: 50 + 2 × 25 = 100. The wait is a fixed time because
  // the panel that follows differs with the reason, the level and the tuning.
  StartLevel(play);
  BlockTimes(play, 2);
  LevelOf(play).GameOver(reason);
  play.Wait(1.5);
}

// Lets the player leave: by the button that is there, or by reloading into the next level.
bool LeadsOn(Playtest& play) {
  // Nothing is tapped here: one pressable button within 12 seconds is enough, since a player who
  // can press something is not stuck.
  return play.WaitFor([&] { return !play.PressableButtons().empty(); }, 12);
}

// The gems are the whole saved balance after the claim, in a game that starts with none: 525 is
// three times the win's 175, and 300 three times the loss's 100.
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
    // The restart button comes only once something has been paid. After a skipped or missing video
    // the plain payout has to be taken first, which the branch below does.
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
  // Waiting for the plain payout's button puts both ways to be paid on screen before the first
  // tap.
  won.Run("until GetLevelEarning 6\ntap ClaimCollectableReward");
  // Whatever else reaches the panel in the same moment.
  won.game().hub->GetLevelEarning();
  won.game().hub->GiveCollectableReward();
  won.Wait(4);
  EXPECT_EQ(won.saved().gems(), 525);
  // The balance alone could hide a second booking, so the transaction events are counted too.
  EXPECT_THAT(won.EventsNamed("transaction"), SizeIs(1));

  Playtest lost({.level = 7, .tuning = NormalLevels(R"("use_rewarded_game_over_panel": true)")});
  lost.Run("ads finish");
  Lose(lost);
  lost.Run("until GetGameOverLevelEarning 6\ntap GetGameOverLevelEarning");
  // The other order: the plain payout is taken first, so the claim that follows must not lift 100
  // to 300.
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
  // The pointer is set by hand so that the multiplier is known: angle 0 stands on x5, and 5 × 175
  // = 875. The frame after it lets the labels follow the pointer.
  bar->SetPointerAngle(0);
  won.Frame();
  EXPECT_THAT(won.ShownTexts(), testing::IsSupersetOf({"x5", "875"}));
  won.Run("tap ClaimCollectableReward\nwait 1");
  EXPECT_EQ(won.saved().gems(), 875);

  Playtest lost({.level = 8, .tuning = NormalLevels(R"("use_rewarded_game_over_panel": true)")});
  lost.Run("ads finish");
  Lose(lost);
  bar = lost.world().FindByTag(DynamicRewardBar::kTag)->Get<DynamicRewardBar>();
  // Angle 20 stands on x3, so the loss's 100 becomes 300.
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

namespace rimguard {
namespace {

bool Paid(std::string_view mode) { return mode == "finish" || mode == "fail"; }

// A claim, or a skipped one, opens the shop on that tab; it closes into the next level.
bool OpensShopOn(Playtest& play, int tab) {
  // A shop that never opens ends the helper with false. A wrong tab is only reported, and the shop
  // is still closed so that the way into the next level is checked too.
  if (!play.WaitFor([&] { return play.IsShown("marketPanel"); }, 2)) return false;
  EXPECT_EQ(play.game().market.openPanelNumber, tab);
  play.Run("wait 0.5\ntap CloseMarket");
  return play.WaitFor([&] { return play.IsShown("startPanel"); }, 3);
}

// Brings the game to the offer, from which `claim` asks for the video.
struct Offer {
  const char* claim;
  PlaytestOptions options;
  // Runs before the video result is set, and has to stop where the claim button can be tapped.
  std::function<void(Playtest&)> reach;
  // What the video left, by its result.
  std::function<void(Playtest&, std::string_view mode)> check;
};

void WinItemLevel(Playtest& play) {
  StartLevel(play);
  // The flag takes the place of a leap into the level's pickup; without a collected item there is
  // no sneaker to offer after the win.
  play.game().hub->playerCollectedInGameCollectable = true;
  // The win steps the sneaker's offer past sneaker 1, and the turn on to the next kind.
  BlockTimes(play, 3);
  LevelOf(play).LevelCompleted();
  // The item's panel follows the level's payout, so the plain earning is taken first.
  play.Run("until GetLevelEarning 8\ntap GetLevelEarning\nuntil sneakerRewardPanel 6\nwait 1");
}

std::vector<Offer> Offers() {
  return {
      {"ClaimSecondChance",
       {.level = 2, .tuning = NormalLevels()},
       [](Playtest& play) {
         // The reason picks the offer: at level 2 this one leads to a second chance, while the
         // default reason in Lose leads to the level skip.
         StartLevel(play);
         LevelOf(play).GameOver("Faul");
         play.Until("ClaimSecondChance", 2);
       },
       [](Playtest& play, std::string_view mode) {
         // A paid claim returns to play, a skip gives the offer up for the game over panel, and
         // with no video the offer stays where it was.
         const char* after = Paid(mode)       ? "gamePlayPanel"
                             : mode == "skip" ? "gameOverPanel"
                                              : "secondChancePanel";
         EXPECT_THAT(play.ShownPanels(), Contains(after));
         EXPECT_EQ(LevelOf(play).isGameOver, !Paid(mode));
       }},
      {"ClaimSkipLevel",
       {.level = 2, .tuning = NormalLevels()},
       [](Playtest& play) {
         Lose(play);
         play.Until("ClaimSkipLevel", 2);
       },
       [](Playtest& play, std::string_view mode) {
         play.Wait(1);
         // Skipping counts as passing the level, so the saved level moves from 2 to 3 only when
         // the video pays.
         EXPECT_EQ(play.saved().level(), Paid(mode) ? 3 : 2);
         const char* after = Paid(mode)       ? "levelCompletedPanel"
                             : mode == "skip" ? "gameOverPanel"
                                              : "skipLevelPanel";
         EXPECT_THAT(play.ShownPanels(), Contains(after));
       }},
      {"ClaimSneakerReward",
       {.level = 3, .tuning = NormalLevels()},
       WinItemLevel,
       [](Playtest& play, std::string_view mode) {
         // A paid claim both adds sneaker 1 to the owned ones and selects it; otherwise the
         // selection stays at 0.
         EXPECT_EQ(play.saved().GetBoolAt("OwnedSneakers", 1), Paid(mode));
         EXPECT_EQ(play.saved().GetInt("lastSelectedOwnedSneaker"), Paid(mode) ? 1 : 0);
         // A skip goes on as a claim does; with no video the offer waits.
         EXPECT_TRUE(mode == "none" ? play.IsShown("sneakerRewardPanel") : OpensShopOn(play, 6));
       }},
      {"ClaimCharacterReward",
       {.level = 5, .tuning = NormalLevels(), .scene = "Boss"},
       [](Playtest& play) {
         StartLevel(play);
         // With the saved boss index at 4, the character on offer is player 3. The index is set
         // before the win that brings up the offer.
         play.saved().SetInt(key::kCurrentBossIndex, 4);
         BlockTimes(play, 3);
         LevelOf(play).LevelCompleted();
         play.Run("until GetLevelEarning 8\ntap GetLevelEarning\nuntil characterRewardPanel 6");
       },
       [](Playtest& play, std::string_view mode) {
         EXPECT_EQ(play.saved().GetBoolAt("OwnedPlayers", 3), Paid(mode));
         EXPECT_TRUE(mode == "none" ? play.IsShown("characterRewardPanel") : OpensShopOn(play, 12));
       }},
      {"ClaimMoreKeys",
       {.level = 3, .tuning = NormalLevels()},
       [](Playtest& play) {
         play.Until("startPanel");
         // The chest is opened straight from the menu here, so the start panel has to be put away
         // by hand.
         play.game().hub->panels().startPanel->Hide();
         play.game().hub->OpenKeyChest();
         play.Run(
             "wait 0.5\ntap OpenChest:0\ntap OpenChest:1\ntap OpenChest:2\nuntil ClaimMoreKeys 2");
       },
       [](Playtest& play, std::string_view mode) {
         // The first three keys are spent by now, so a fourth box opens only if the video brought
         // more. That makes the count 4 after a paid claim and 3 otherwise.
         play.Run("wait 0.2\ntap OpenChest:3");
         const auto& chest = *play.game().hub->panels().chestPanel->Get<ChestPanelController>();
         EXPECT_EQ(chest.openedButtonCount, Paid(mode) ? 4 : 3);
         if (!Paid(mode)) play.Run("until CloseChestPanel 6");
       }},
      {"ClaimFeverMode",
       {.level = 2, .tuning = NormalLevels()},
       StartLevel,
       [](Playtest& play, std::string_view mode) {
         // Fever is offered during play, so starting the level is all it takes to reach it. The
         // button goes away only when the claim is paid.
         EXPECT_EQ(LevelOf(play).player->isFever, Paid(mode));
         EXPECT_EQ(play.IsShown("ClaimFeverMode"), !Paid(mode));
       }},
      {"ClaimHalloweenLevel",
       {.level = 3,
        .tuning = NormalLevels(R"("open_halloween_tab": true, "use_halloween_level": true)")},
       [](Playtest& play) { play.Run("until ClaimHalloweenLevel\nwait 0.5"); },
       [](Playtest& play, std::string_view mode) {
         play.Wait(0.5);
         EXPECT_EQ(play.world().sceneName() == "HalloweenLevel", Paid(mode));
       }},
      {"ClaimRefreshDailyQuests",
       {.level = 3, .tuning = NormalLevels(R"("open_achievements": true)")},
       [](Playtest& play) {
         // A count other than zero is needed to tell a refresh, which clears it, from a claim that
         // did nothing.
         play.saved().SetInt("DailyBlockCount", 7);
         play.Run("until startPanel\ntap OpenDailyQuestsPanel\nwait 0.5");
       },
       [](Playtest& play, std::string_view mode) {
         EXPECT_EQ(play.saved().GetInt("DailyBlockCount"), Paid(mode) ? 0 : 7);
         EXPECT_TRUE(play.CanPress("CloseDailyQuestsPanel"));
       }},
  };
}

TEST(RewardDispatch, EveryVideoResultOfAnOfferDoesWhatItShouldAndLeavesAWayOn) {
  for (const Offer& offer : Offers()) {
    for (const char* mode : {"finish", "fail", "skip", "none"}) {
      SCOPED_TRACE(std::string(offer.claim) + " " + mode);
      // Each pair of offer and result gets a game of its own, so no claim sees gems, items or
      // panels left by another.
      Playtest play(offer.options);
      offer.reach(play);
      play.Run(std::string("ads ") + mode + "\ntap " + offer.claim + "\nwait 0.5");
      offer.check(play, mode);
      // Asked last, after the check has made its own taps, so it judges the state the player is
      // really left in.
      EXPECT_TRUE(LeadsOn(play));
    }
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

ChestPanelController& KeyChest(Playtest& play) {
  return *play.game().hub->panels().chestPanel->Get<ChestPanelController>();
}

void OpenKeyChest(Playtest& play) {
  play.Until("startPanel");
  play.game().hub->panels().startPanel->Hide();
  play.game().hub->OpenKeyChest();
  play.Wait(0.5);
}

// Taps, as quickly as two frames allow, three closed boxes, the best one first if it can.
void OpenThree(Playtest& play, bool bestFirst) {
  // Starts at box 0 and passes over the open ones. If the best box is 4, a first call with
  // bestFirst taps 4, 1 and 2, and a second call without it taps 0, 3 and 5. At least three boxes
  // must be closed, and with bestFirst the best one must be among them.
  ChestPanelController& chest = KeyChest(play);
  for (int opened = 0, box = 0; opened < 3; ++box) {
    const int target = bestFirst && opened == 0 ? chest.bestRewardButtonIndex : box % 9;
    if (chest.openedButtons[target]) continue;
    play.Tap(fmt::format("OpenChest:{}", target));
    ++opened;
  }
  play.Wait(1);
}

TEST(KeyChest, ThreeKeysNeverFindTheBestRewardAndSixAlwaysDo) {
  for (int level = 2; level < 14; ++level) {
    SCOPED_TRACE(level);
    Playtest play({.level = level, .tuning = NormalLevels()});
    play.Run("ads finish");
    OpenKeyChest(play);
    // Going straight for the best box must not earn it with the first three keys; the next three
    // must, although they are spent on boxes in plain order.
    OpenThree(play, true);
    EXPECT_FALSE(KeyChest(play).bestRewardEarned);
    play.Run("until ClaimMoreKeys 1\ntap ClaimMoreKeys");
    OpenThree(play, false);
    EXPECT_TRUE(KeyChest(play).bestRewardEarned);
  }
}

// A gem box pays 30, 40 or 50, and shows what it held as a plain amount.
TEST(KeyChest, EachGemBoxPaysWhatItShows) {
  Playtest play({.level = 4, .tuning = NormalLevels()});
  OpenKeyChest(play);
  OpenThree(play, true);
  play.Wait(2.5);
  const ChestPanelController& chest = KeyChest(play);
  // Only opened boxes are added up. Three of them at 30 to 50 each come to between 90 and 150, and
  // as the game starts with no gems, that sum is the whole balance.
  int paid = 0;
  for (int box = 0; box < 9; ++box) {
    if (!chest.openedButtons[box]) continue;
    SCOPED_TRACE(box);
    EXPECT_THAT(chest.rewards[box], testing::AnyOf(30, 40, 50));
    EXPECT_THAT(play.ShownTexts(), Contains(std::to_string(chest.rewards[box])));
    EXPECT_THAT(play.ShownTexts(), testing::Not(Contains(fmt::format("+{}", chest.rewards[box]))));
    paid += chest.rewards[box];
  }
  EXPECT_EQ(play.saved().gems(), paid);
}

TEST(KeyChest, TheNinthBoxLeavesOnceAndTheNextChestIsFresh) {
  Playtest play({.level = 4, .tuning = NormalLevels()});
  play.Run("ads finish");
  OpenKeyChest(play);
  for (int round = 0; round < 3; ++round) {
    OpenThree(play, false);
    // The third round opens the last of the nine boxes, so there is nothing left to ask more keys
    // for.
    if (round < 2) play.Run("until ClaimMoreKeys 1\ntap ClaimMoreKeys");
  }
  // Taken as soon as the last box is open, to show that leaving the chest and opening the shop pay
  // nothing more.
  const int gems = play.saved().gems();
  play.Wait(2.5);
  // The shop shows the best reward's kind.
  EXPECT_THAT(play.ShownPanels(), ElementsAre("marketPanel"));
  EXPECT_EQ(play.game().market.openPanelNumber,
            ChestPanelController::TabOf(KeyChest(play).bestRewardType, -1));
  EXPECT_EQ(play.saved().gems(), gems);
  play.Run("wait 0.5\ntap CloseMarket\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("levelCompletedPanel"));

  // The same game opens a second chest, so keys and open boxes left over from the first would show
  // up here.
  play.game().hub->panels().levelCompletedPanel->Hide();
  play.game().hub->OpenKeyChest();
  play.Wait(0.5);
  EXPECT_EQ(KeyChest(play).remainingKey, 3);
  EXPECT_TRUE(play.CanPress("OpenChest:0"));
  // One event for each of the two openings; more would mean that an opening was reported twice.
  EXPECT_THAT(play.EventsNamed("chest_pop_up"), testing::SizeIs(2));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

TEST(ItemOffers, ADeclinedOfferOpensTheShopOnItsKindWhateverTheLastOpeningShowed) {
  Playtest play({.level = 3, .tuning = NormalLevels()});
  // The shop is opened and closed once beforehand, so that it has an earlier tab which the
  // declined offer must override.
  play.Run("until startPanel\ntap OpenMarket\nwait 0.5\ntap CloseMarket\nwait 0.5");
  WinItemLevel(play);
  play.Run("until LoseReward:Sneaker 6\ntap LoseReward:Sneaker\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("marketPanel"));
  EXPECT_THAT(play.PressableButtons(), Contains(testing::StartsWith("SelectSneakers:")));
  EXPECT_THAT(play.EventsNamed("special_offer_rejected"),
              ElementsAre(testing::HasSubstr("Sneaker")));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

TEST(ItemOffers, TheSneakerIsShownBeforeTheRewardCameraLikeEveryOtherItem) {
  Playtest play({.level = 3, .tuning = NormalLevels()});
  const auto cameraOn = [&play] {
    return play.world().FindByTag("RewardCamera")->Get<Camera>()->enabled();
  };
  // The camera is off before the offer and has to be off again once the shop is open, so it runs
  // only while there is an item to show.
  EXPECT_FALSE(cameraOn());
  WinItemLevel(play);
  EXPECT_TRUE(cameraOn());
  play.Run("ads finish\ntap ClaimSneakerReward\nuntil marketPanel 2");
  EXPECT_FALSE(cameraOn());
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// Fans and cheerleaders raise the base of the level's pay, never what the blocks add; the labels
// keep a fraction that the payout drops.
TEST(LevelEarnings, UpgradesRaiseTheBaseAndThePayoutDropsTheFraction) {
  struct Case {
    int fans;
    int cheerleaders;
    int levelEarning;
    const char* plain;
    const char* tripled;
    int paid;
  };
  // The first case is 1.4 × 100 + 75 = 215. The second is 1.1 × 75 + 75 = 157.5, which triples to
  // 472.5 on the label but pays 157. The third has no upgrades and gives the default 175.
  for (const Case& c :
       {Case{4, 2, 100, "+215", "+645", 215}, Case{2, 1, 75, "+157.5", "+472.5", 157},
        Case{1, 1, 100, "+175", "+525", 175}}) {
    SCOPED_TRACE(c.plain);
    Playtest play({.level = 4,
                   .prepareSave =
                       [c](SavedState& saved) {
                         saved.SetInt(key::kFanLevel, c.fans);
                         saved.SetInt(key::kCheerleaderLevel, c.cheerleaders);
                       },
                   .tuning = NormalLevels(fmt::format(R"("Level Earning": {})", c.levelEarning))});
    Win(play);
    play.Until("GetLevelEarning", 6);
    EXPECT_THAT(play.ShownTexts(), testing::IsSupersetOf({c.plain, c.tripled}));
    play.Run("tap GetLevelEarning\nwait 4");
    EXPECT_EQ(play.saved().gems(), c.paid);
  }

  // A loss pays half the base, raised alike: 0.4 × 50 + 50 + 2 × 25.
  Playtest lost({.level = 7,
                 .prepareSave =
                     [](SavedState& saved) {
                       saved.SetInt(key::kFanLevel, 4);
                       saved.SetInt(key::kCheerleaderLevel, 2);
                     },
                 .tuning = NormalLevels(R"("use_rewarded_game_over_panel": true)")});
  Lose(lost);
  lost.Until("GetGameOverLevelEarning", 6);
  EXPECT_THAT(lost.ShownTexts(), testing::IsSupersetOf({"+120", "+360"}));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// Whichever claim a level-end panel offers, its button stands wholly on screen, above the plain
// payout's, on every shape of phone.
TEST(MultiplierBars, EveryClaimStandsOnScreenAboveTheNoThanks) {
  for (const glm::ivec2 size :
       {glm::ivec2(720, 960), glm::ivec2(540, 960), glm::ivec2(540, 1260)}) {
    SCOPED_TRACE(size.y);
    Playtest play(
        {.level = 4, .tuning = NormalLevels(R"("Use Dynamic Reward Bar": true)"), .size = size});
    Win(play);
    auto& panel =
        *play.game().hub->panels().levelCompletedPanel->Get<LevelCompletedPanelController>();
    using Choice = RewardBars::Choice;
    // The panel's buttons begin with those of the plain claim and the two bars.
    const std::pair<Choice, int> claims[] = {
        {Choice::kStatic, 0}, {Choice::kV1, 1}, {Choice::kV2, 2}};
    for (const auto& [choice, button] : claims) {
      SCOPED_TRACE(button);
      // Each kind of claim is put up by hand, whichever one the level would have chosen. The plain
      // payout's button is shown by hand too, as it otherwise comes later.
      panel.bars.Show(choice);
      panel.noThanksButton->Show();
      // The frame lets the layout settle before the bounds are read.
      play.Frame();
      const Box claim = RectOf(panel.buttons[button]->object()).frame().Bounds();
      const Box decline = RectOf(*panel.noThanksButton).frame().Bounds();
      // Here y grows upwards, so the claim's lowest edge has to be above the highest edge of the
      // other button. With that button's lower edge at 0 or more, neither runs off the bottom.
      EXPECT_GT(claim.min.y, decline.max.y);
      EXPECT_GE(decline.min.y, 0);
    }
  }
}

}  // namespace
}  // namespace rimguard
