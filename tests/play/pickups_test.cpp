#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

void Win(Playtest& play) {
  BlockTimes(play, 3);
  LevelOf(play).LevelCompleted();
}

TEST(Pickups, TheThirdKeyOpensTheKeyChestAfterTheWin) {
  Playtest play({.level = 4,
                 .prepareSave = [](SavedState& saved) { saved.SetInt(key::kCollectedKeyCount, 2); },
                 .tuning = NormalLevels()});
  StartLevel(play);
  ASSERT_TRUE(Grab(play, "InGameKey"));
  EXPECT_EQ(play.saved().GetInt("DailyCollectedKeyCount"), 1);
  Win(play);
  play.Wait(0.5);
  EXPECT_THAT(play.ShownPanels(), ElementsAre("chestPanel"));
  play.Run("ads skip\ntap OpenChest:0\ntap OpenChest:1\ntap OpenChest:2\nuntil CloseChestPanel 7");
  EXPECT_EQ(play.saved().GetInt(key::kCollectedKeyCount), 0);
  play.Run("tap CloseChestPanel\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("levelCompletedPanel"));
}

// All the saved keys go to the chest, but a kill while it is open loses neither the keys that no
// box has paid for yet nor what the others held.
TEST(Pickups, TheKeyChestTakesAllTheSavedKeysButOnlyAsItsBoxesPay) {
  Playtest play({.level = 4,
                 .prepareSave = [](SavedState& saved) { saved.SetInt(key::kCollectedKeyCount, 4); },
                 .tuning = NormalLevels()});
  const auto openChest = [&play] {
    play.Until("startPanel");
    play.game().hub->panels().startPanel->Hide();
    play.game().hub->OpenKeyChest();
    play.Wait(0.5);
  };
  openChest();
  play.Relaunch();
  EXPECT_EQ(play.saved().GetInt(key::kCollectedKeyCount), 4);

  openChest();
  play.Run("tap OpenChest:4\nwait 1");
  const int gems = play.saved().gems();
  EXPECT_GT(gems, 0);
  play.Relaunch();
  EXPECT_EQ(play.saved().GetInt(key::kCollectedKeyCount), 2);
  EXPECT_EQ(play.saved().gems(), gems);

  openChest();
  play.Run("ads skip\ntap OpenChest:0\ntap OpenChest:1\ntap OpenChest:2\nwait 1");
  EXPECT_EQ(play.saved().GetInt(key::kCollectedKeyCount), 0);
}

TEST(Pickups, ACollectedItemIsWornAndOfferedForGoodAfterTheWin) {
  Playtest play({.level = 3, .tuning = NormalLevels()});
  StartLevel(play);
  EXPECT_THAT(play.EventsNamed("ingame_offered_showed"), ElementsAre(HasSubstr("Sneaker")));
  ASSERT_TRUE(Grab(play, "InGameSneaker"));
  EXPECT_TRUE(play.game().hub->playerCollectedInGameCollectable);
  Win(play);
  // The sneaker's turn is over; hats come next.
  EXPECT_EQ(play.saved().GetInt(key::kCurrentIndexInCollectableArray), 1);
  play.Run("ads finish\nuntil GetLevelEarning 8\ntap GetLevelEarning\nuntil sneakerRewardPanel 5");
  play.Run("wait 0.5\ntap ClaimSneakerReward\nuntil marketPanel 3\nwait 0.5\ntap CloseMarket");
  play.Until("startPanel", 3);
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedSneakers", 1));
  EXPECT_EQ(play.saved().GetInt("lastSelectedOwnedSneaker"), 1);
  EXPECT_EQ(play.saved().GetInt("DailyUnlockedSneakerCount"), 1);
}

// However many limbs pass through it, the pickup is taken once: one event, one effect, one buzz.
TEST(Pickups, APickupIsTakenOnceByTheWholeBody) {
  Playtest play({.level = 3, .tuning = NormalLevels()});
  StartLevel(play);
  const std::size_t buzzes = play.haptics().size();
  ASSERT_TRUE(Grab(play, "InGameSneaker"));
  play.Wait(0.3);
  EXPECT_THAT(play.EventsNamed("ingame_offered_tapped"), ElementsAre(HasSubstr("Sneaker")));
  EXPECT_THAT(std::vector<Haptic>(play.haptics().begin() + buzzes, play.haptics().end()),
              ElementsAre(Haptic::kPop));
}

// Only a win that the pickup's level brings ends the kind's turn; the first boss's defeat does not.
TEST(Pickups, OnlyTheLevelsOwnWinStepsTheOffer) {
  const std::pair<void (GameController::*)(), int> kWins[] = {
      {&GameController::LevelCompletedActions, 1}, {&GameController::BonusLevelCompleted, 0}};
  for (const auto& [win, index] : kWins) {
    Playtest play({.level = 3, .tuning = NormalLevels()});
    StartLevel(play);
    ASSERT_TRUE(Grab(play, "InGameSneaker"));
    (LevelOf(play).*win)();
    EXPECT_EQ(play.saved().GetInt(key::kCurrentIndexInCollectableArray), index);
    EXPECT_EQ(play.saved().level(), 4);
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// With the old shop too, or every boss would be the window's first character.
TEST(BossOffers, EachWonBossLevelBringsTheNextCharacterOfTheWindow) {
  const std::string tuning = NormalLevels(R"("new_level_order_version_1_77": "Boss")");
  for (int boss = 12; boss < 15; ++boss) {
    SCOPED_TRACE(boss);
    Playtest play(
        {.level = 5,
         .prepareSave = [boss](SavedState& saved) { saved.SetInt("LastShownBossIndex", boss); },
         .tuning = tuning,
         .scene = "Boss"});
    EXPECT_EQ(play.saved().GetInt(key::kCurrentBossIndex), boss);
    StartLevel(play);
    LevelOf(play).LevelCompleted();
    EXPECT_EQ(play.saved().GetInt("LastShownBossIndex"), boss + 1);
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

// With the old shop's switches the offer comes before the payout, and either answer leads to it.
TEST(Pickups, WithTheOldShopTheOfferComesFirstAndEitherAnswerLeadsToThePayout) {
  for (const char* answer : {"ClaimSneakerReward", "LoseReward:Sneaker"}) {
    SCOPED_TRACE(answer);
    Playtest play({.level = 3, .tuningFile = std::string(RIMGUARD_TUNING_DIR) + "/old-shop.json"});
    play.Run("ads finish\nuntil StartGame");
    // The bonus offer before the level, which this tuning brings, is declined if it comes.
    if (play.IsShown("LoseReward:Dunk")) play.Run("wait 5\ntap LoseReward:Dunk");
    StartLevel(play);
    ASSERT_TRUE(Grab(play, "InGameSneaker"));
    Win(play);
    play.Run(fmt::format("until sneakerRewardPanel 3\nuntil {} 6\ntap {}", answer, answer));
    // This tuning's incremental mode sells upgrades after every payout.
    play.Run("until GetLevelEarning 6\ntap GetLevelEarning\nuntil CloseUpgradePanel 6");
    play.Run("tap CloseUpgradePanel\nwait 1");
    EXPECT_EQ(play.saved().GetBoolAt("OwnedSneakers", 1), answer[0] == 'C');
    EXPECT_EQ(play.saved().level(), 4);
    EXPECT_EQ(play.world().sceneName(), "BallMachine");
    EXPECT_FALSE(play.PressableButtons().empty());
  }
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

TEST(Pickups, ASkippedLevelsOfferFollowsAsAWonOnesDoes) {
  Playtest play({.level = 3, .tuning = NormalLevels()});
  StartLevel(play);
  ASSERT_TRUE(Grab(play, "InGameSneaker"));
  LevelOf(play).GameOver("Insufficient Block");
  play.Run("ads finish\nuntil ClaimSkipLevel 2\ntap ClaimSkipLevel\nuntil GetLevelEarning 7");
  EXPECT_EQ(play.saved().GetInt(key::kCurrentIndexInCollectableArray), 1);
  EXPECT_EQ(play.saved().GetInt("CurrentShownSneakerIndex"), 2);
  play.Run("tap GetLevelEarning\nuntil ClaimSneakerReward 5");
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

void OwnSneakers(SavedState& saved, int first, int last, int except = -1) {
  for (int code = first; code <= last; ++code)
    saved.SetBoolAt("OwnedSneakers", code, code != except);
}

// Which sneaker a collectable level floats: the old shop's counter steps past the one worn; the new
// shop's window of sneakers 6 to 17 offers the only one left, or the one at its place, or none.
TEST(Pickups, TheOfferedSneakerFollowsTheCounterOrTheWindow) {
  struct Case {
    const char* name;
    bool newShop;
    std::function<void(SavedState&)> prepare;
    int counter;
    bool placed;
  };
  const Case cases[] = {
      {"the worn one is skipped", false,
       [](SavedState& saved) {
         saved.SetInt("CurrentShownSneakerIndex", 4);
         saved.SetInt("lastSelectedOwnedSneaker", 4);
       },
       5, true},
      {"the only one left", true,
       [](SavedState& saved) {
         OwnSneakers(saved, 6, 16);
         saved.SetInt("LastShownSneakerIndex", 8);
       },
       17, true},
      {"the one at the window's place", true,
       [](SavedState& saved) { saved.SetInt("LastShownSneakerIndex", 9); }, 9, true},
      {"none left", true, [](SavedState& saved) { OwnSneakers(saved, 6, 17); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Playtest play({.level = 3,
                   .prepareSave = c.prepare,
                   .tuning = NormalLevels(c.newShop ? R"("Use New Market": true)" : "")});
    StartLevel(play);
    EXPECT_EQ(play.saved().GetInt("CurrentShownSneakerIndex"), c.counter);
    EXPECT_EQ(play.world().FindByTag("InGameSneaker") != nullptr, c.placed);
    // With nothing to offer, the turn passes to the next kind at once.
    EXPECT_EQ(play.saved().GetInt(key::kCurrentIndexInCollectableArray), c.placed ? 0 : 1);
  }
}

// After a win the window moves on to the next sneaker not owned, around from its start if need be.
TEST(Pickups, AWonLevelMovesTheWindowOnAroundItsEnd) {
  Playtest play({.level = 3,
                 .prepareSave =
                     [](SavedState& saved) {
                       OwnSneakers(saved, 6, 17, 9);
                       saved.SetInt("LastShownSneakerIndex", 17);
                     },
                 .tuning = NormalLevels(R"("Use New Market": true)")});
  StartLevel(play);
  EXPECT_EQ(play.saved().GetInt("CurrentShownSneakerIndex"), 9);
  ASSERT_TRUE(Grab(play, "InGameSneaker"));
  Win(play);
  EXPECT_EQ(play.saved().GetInt("LastShownSneakerIndex"), 9);
}

}  // namespace
}  // namespace rimguard
