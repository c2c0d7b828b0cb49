#include <gtest/gtest.h>

#include <filesystem>

#include "playtest/kill_trial.h"

// The game killed with SIGKILL at random moments of play, under the default tuning and the busiest
// sample one: every next start loads and finds all that had been paid for or credited.
namespace rimguard {
namespace {

constexpr int kKillsPerTuning = 3;

TEST(Kill, EveryNextStartFindsAllThatHadBeenSaved) {
  const std::filesystem::path folder = testing::TempDir() + "kills";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  int writes = 0;
  for (const std::string tuning : {"", RIMGUARD_TUNING_DIR "/everything.json"}) {
    const std::string save =
        (folder / (tuning.empty() ? "default.json" : "everything.json")).string();
    for (int kill = 1; kill <= kKillsPerTuning; ++kill) {
      const KillTrialResult result = RunKillTrial(
          {.saveFile = save, .tuningFile = tuning, .seed = kill, .mostSecondsBeforeKill = 1});
      EXPECT_EQ(result.fault, "") << tuning << ", kill " << kill;
      writes += result.writes;
    }
  }
  // Or the kills all came before the game had anything to save.
  EXPECT_GT(writes, 0);
}

}  // namespace
}  // namespace rimguard
