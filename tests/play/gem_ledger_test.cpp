/*
 * Plays real sessions while a GemLedger keeps its own running balance, and demands that the save
 * agree with it. The ledger takes its opening balance and marks when it is built, so it is made
 * after the save is prepared and before anything is earned. Each scenario settles the books before
 * it relaunches, because the balance loaded from the save is then compared with the ledger's.
 */
#include <gtest/gtest.h>

#include "play/gem_ledger.h"

namespace rimguard {
namespace {

// Plays in steps of a second, settling the books after each.
void PlayAsAMonkey(Playtest& play, GemLedger& ledger, double seconds, int seed) {
  for (int step = 0; step < seconds; ++step) {
    // Each step gets a seed of its own: seed 1 runs through 1000 to 1149 and seed 2 through 2000
    // to 2149, so no two steps of the test replay the same taps.
    play.Run(fmt::format("monkey 1 {}", seed * 1000 + step));
    ledger.Settle();
    // A failed ASSERT inside Settle returns from Settle alone. Without this check the loop would
    // play on and report the same mismatch at every later step.
    if (testing::Test::HasFatalFailure()) return;
  }
}

constexpr double kMonkeySeconds = 150;

TEST(GemLedger, TheSavedBalanceIsTheGrantsLessThePurchasesThroughPlayAndARelaunch) {
  int seed = 0;
  for (const char* tuning : {"", "everything.json", "old-shop.json", "menu-upgrades.json"}) {
    SCOPED_TRACE(*tuning == 0 ? "the default tuning" : tuning);
    Playtest play(
        {.level = 4,
         .prepareSave = [](SavedState& saved) { saved.AddGems(3000); },
         .tuningFile = *tuning == 0 ? "" : fmt::format("{}/{}", RIMGUARD_TUNING_DIR, tuning)});
    GemLedger ledger(play);
    PlayAsAMonkey(play, ledger, kMonkeySeconds, ++seed);
    play.Relaunch();
    ASSERT_EQ(play.saved().gems(), ledger.balance());
    PlayAsAMonkey(play, ledger, kMonkeySeconds, ++seed);
    EXPECT_NE(ledger.balance(), 3000) << "nothing was granted or spent";
  }
}

// Quest 0 pays 500 gems without a transaction; the quest bar is full, and the level's end pays.
TEST(GemLedger, QuestChestsAndLevelEndsAddUpAcrossARelaunch) {
  Playtest play({.level = 3,
                 .prepareSave =
                     [](SavedState& saved) {
                       saved.SetDateTime(key::kLaunchDate, saved.calendar().Midnight());
                       saved.SetInts("ActiveDailyQuests", {0, 1, 12, 13, 16});
                       saved.SetInt("DailyCompletedCourts", 2);
                       saved.SetInt(key::kCompletedDailyQuestCount, 4);
                     },
                 .tuning = NormalLevels(R"("open_achievements": true)")});
  GemLedger ledger(play);
  play.Run("ads finish\nuntil startPanel\ntap OpenDailyQuestsPanel\nwait 0.5");
  play.Run("tap GiveNormalReward:0\nuntil CollectBigReward 7\ntap CollectBigReward\nwait 0.5");
  ledger.Settle();
  // Exactly 500 shows that the ledger found the quest's reward through its newly set collected
  // flag, and that nothing else was booked.
  EXPECT_EQ(ledger.balance(), 500);
  play.Run("tap GiveSpecialReward\nuntil CollectBigReward 7\ntap CollectBigReward\nwait 0.5");
  play.Run("tap CloseDailyQuestsPanel\nwait 0.5");
  ledger.Settle();
  play.Relaunch();
  ASSERT_EQ(play.saved().gems(), ledger.balance());

  StartLevel(play);
  ASSERT_TRUE(BlockUpTo(play, 3));
  play.Run("until ClaimCollectableReward 20\nwait 1\ntap ClaimCollectableReward\nwait 4");
  ledger.Settle();
  EXPECT_GT(ledger.balance(), 500);
  play.Relaunch();
  EXPECT_EQ(play.saved().gems(), ledger.balance());
}

// The restart pays the level's earning twice over, and reports no transaction for it.
TEST(GemLedger, TheHalloweenRestartAddsUpAcrossARelaunch) {
  Playtest play(
      {.level = 3,
       .tuning = NormalLevels(R"("open_halloween_tab": true, "use_halloween_level": true)")});
  GemLedger ledger(play);
  play.Run("ads finish\nuntil ClaimHalloweenLevel\nwait 0.5\ntap ClaimHalloweenLevel");
  StartLevel(play);
  Bot bot(play.world());
  ASSERT_TRUE(play.WaitFor(
      [&] {
        bot.Act();
        return play.IsShown("ClaimRestartHalloweenLevel");
      },
      120));
  // Brings the ledger's block mark up to date, since the restart is booked from the count at the
  // last settlement. It also keeps earlier gems out of the difference measured below.
  ledger.Settle();
  const long before = ledger.balance();
  const int blocks = LevelOf(play).BlockCount;
  play.Run("wait 0.5\ntap ClaimRestartHalloweenLevel\nwait 1");
  ledger.Settle();
  // With 3 blocks the restart must add 2 * (100 + 75) = 350 gems.
  EXPECT_EQ(ledger.balance() - before, 2 * (100 + 25 * blocks));
  EXPECT_EQ(play.world().sceneName(), "HalloweenLevel");
  play.Relaunch();
  EXPECT_EQ(play.saved().gems(), ledger.balance());
}

}  // namespace
}  // namespace rimguard
