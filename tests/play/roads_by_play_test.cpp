/*
 * Follows whole chains of panels, from the start of a level through its win or loss to the next
 * menu or the shop. A bot and aimed swipes do the playing, while scripted taps and waits handle
 * the panels. Each test ends on what was saved or on the panel reached, so a break at one link
 * fails the chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/shell/button_handler.h"
#include "play/bonus_play.h"
#include "play/gem_ledger.h"
#include "play/level_play.h"
#include "playtest/bot/leap_planner.h"

// The panels around a level's end, reached as a player reaches them: by playing the level, well
// or badly, and by taps.
namespace rimguard {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr float kHomeX = 11.5F;
// In screen pixels, as the bot swipes.
constexpr float kSwipeLength = 400;

// A swipe whose leap carries the player's head into the level's pickup.
bool LeapInto(Playtest& play, std::string_view tag) {
  // Up to three tries, as a leap can miss. A pickup that is not there at the start of a try gives
  // false.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Object* pickup = play.world().FindByTag(tag);
    if (pickup == nullptr) return false;
    const PlayerController& player = *LevelOf(play).player;
    // A swipe counts only when drawing is allowed and the player is on the ground, so a try waits
    // for both.
    play.WaitFor([&] { return LevelOf(play).canDraw && !player.isJump; }, 5);
    // The head is what has to meet the pickup, but the speed is taken from the hips.
    const Flight head{Vec2(player.rig->head->position()), Vec2(player.rig->hips->velocity())};
    const Leap leap = PlanInterception(head, {Vec2(pickup->position())}, 20, kHomeX);
    const Vec2 from = play.world().Shared<Screen>().size() * Vec2(0.5F, 0.35F);
    // The swipe runs against the leap sideways and with it in height: a direction of (0.6, 0.8)
    // becomes a swipe of (-240, 320) pixels.
    const Vec2 to = from + Vec2(-leap.direction.x, leap.direction.y) * kSwipeLength;
    play.world().Shared<Input>().Push({InputEvent::Kind::kPress, from});
    // A frame passes between press and release, so the two are not handled as one moment.
    play.Frame();
    play.world().Shared<Input>().Push({InputEvent::Kind::kRelease, to});
    // The pickup's disappearance is the sign of a hit; if it is still there after 2.5 seconds, the
    // next try starts.
    if (play.WaitFor([&] { return play.world().FindByTag(tag) == nullptr; }, 2.5)) return true;
  }
  return false;
}

// The bot plays the rest of the level, and wins it.
bool WinByPlay(Playtest& play) {
  Bot bot(play.world());
  return play.WaitFor([&] {
    if (play.game().hub->panels().levelCompletedPanel->shown()) return true;
    // The bot acts only while the game panel is up, so it does not swipe behind another panel.
    if (play.game().hub->panels().gamePlayPanel->shown()) bot.Act();
    return false;
  });
}

TEST(RoadsByPlay, FoulsOutLeadToASecondChanceThatPlaysOnToAWin) {
  Playtest play({.level = 2, .tuning = NormalLevels()});
  StartLevel(play);
  while (!LevelOf(play).isGameOver) ASSERT_TRUE(CommitFoul(play));
  play.Run("until ClaimSecondChance 3\nads finish\ntap ClaimSecondChance\nwait 0.5");
  EXPECT_THAT(play.ShownPanels(), ElementsAre("gamePlayPanel"));
  EXPECT_FALSE(LevelOf(play).isGameOver);
  ASSERT_TRUE(WinByPlay(play));
  EXPECT_EQ(play.saved().level(), 3);
}

TEST(RoadsByPlay, ALevelLetThroughLeadsToASkipThatMovesOn) {
  Playtest play({.level = 2, .tuning = NormalLevels()});
  StartLevel(play);
  // Nobody plays here, so the opponents score until the level is lost, which may take up to 90
  // seconds. The skip then raises the saved level although a failure was reported.
  play.Run("until ClaimSkipLevel 90\nads finish\ntap ClaimSkipLevel\nuntil levelCompletedPanel 3");
  EXPECT_EQ(play.saved().level(), 3);
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(testing::HasSubstr("Insufficient")));
  play.Run("until GetLevelEarning 8\ntap GetLevelEarning\nuntil StartGame 8");
}

TEST(RoadsByPlay, APickupLeaptIntoAndAWonLevelOfferTheItem) {
  Playtest play({.level = 3, .tuning = NormalLevels()});
  StartLevel(play);
  ASSERT_TRUE(LeapInto(play, "InGameSneaker"));
  ASSERT_TRUE(WinByPlay(play));
  play.Run("until GetLevelEarning 8\ntap GetLevelEarning\nuntil ClaimSneakerReward 6");
  play.Run("ads finish\ntap ClaimSneakerReward\nuntil CloseMarket 3\nwait 0.5\ntap CloseMarket");
  play.Until("StartGame", 8);
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedSneakers", 1));
}

TEST(RoadsByPlay, AThirdKeyLeaptIntoOpensTheKeyChestAfterTheWin) {
  // With two keys already saved, the one leapt into is the third and opens the chest.
  Playtest play({.level = 4,
                 .prepareSave = [](SavedState& saved) { saved.SetInt(key::kCollectedKeyCount, 2); },
                 .tuning = NormalLevels()});
  StartLevel(play);
  ASSERT_TRUE(LeapInto(play, "InGameKey"));
  Bot bot(play.world());
  // WinByPlay would stop at the level completed panel, so this loop waits for the chest itself.
  ASSERT_TRUE(play.WaitFor([&] {
    if (play.game().hub->panels().gamePlayPanel->shown()) bot.Act();
    return play.game().hub->panels().chestPanel->shown();
  }));
  // Read after the win and before the first box, so that any rise comes from the boxes.
  const int gems = play.saved().gems();
  play.Run("wait 0.5\nads finish\ntap OpenChest:4\ntap OpenChest:0\ntap OpenChest:8");
  play.Run("until ClaimMoreKeys 2\ntap ClaimMoreKeys\ntap OpenChest:1\ntap OpenChest:2");
  play.Run("tap OpenChest:3\nwait 1");
  EXPECT_TRUE(play.game().hub->panels().chestPanel->Get<ChestPanelController>()->bestRewardEarned);
  EXPECT_GT(play.saved().gems(), gems);
  play.Run("until CloseChestPanel 8\ntap CloseChestPanel\nuntil CloseMarket 3\nwait 0.5");
  play.Run("tap CloseMarket\nuntil levelCompletedPanel 3");
}

// Every season switched on: the contest's prize, which the shop does not sell, is won by six
// rounds of a move bought with gems.
TEST(RoadsByPlay, TheChristmasPrizeIsWonThroughTheContestUnderTheFullTuning) {
  constexpr int kSlamMove = 9;
  // The 1750 gems are exactly the price of the move: the balance is 0 once it is bought.
  Playtest play({.level = 14,
                 .prepareSave = [](SavedState& saved) { saved.AddGems(1750); },
                 .tuningFile = std::string(RIMGUARD_TUNING_DIR) + "/everything.json"});
  play.Run(
      "ads finish\nuntil OpenChristmasPanel\ntap OpenChristmasPanel\ntap OpenDunkContestPanel");
  GemLedger ledger(play);
  const std::string move = fmt::format("OpenDunk:{}", kSlamMove);
  play.Run("tap " + move);
  ledger.Settle();
  EXPECT_EQ(ledger.balance(), 0);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    play.Run(fmt::format("until {0}\ntap {0}", move));
    // The controller is looked up again in each round, not kept across the return to the contest.
    auto& contest = *LevelOf(play).player->object().Get<DunkContestController>();
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(TapBarAt(play, contest.tap, kGreen));
    // Rounds 0 to 4 end with the plain button; the sixth brings the prize instead.
    play.Until(round < 5 ? "CompleteLevel" : "GetSanta", 30);
    if (round < 5) play.Run("tap CompleteLevel");
  }
  // The prize is already owned before its button is tapped; the tap only leads on to the shop.
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedChristmases", 0));
  ledger.Settle();
  play.Run("tap GetSanta\nuntil marketPanel 3");
  EXPECT_EQ(play.game().market.openPanelNumber, MarketEntry::kChristmasTab);
}

}  // namespace
}  // namespace rimguard
