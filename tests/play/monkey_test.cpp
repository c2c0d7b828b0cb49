#include <gtest/gtest.h>

#include <filesystem>

#include "playtest/playtest.h"

// Random taps, swipes, pauses and advert results, under the default tuning and every sample one:
// no crash, no dead end and no negative balance.
namespace rimguard {
namespace {

constexpr double kSeconds = 90;

std::vector<std::string> SampleTunings() {
  std::vector<std::string> files = {""};
  for (const auto& entry : std::filesystem::directory_iterator(RIMGUARD_TUNING_DIR)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Monkey, PlaysEveryTuningWithoutACrashADeadEndOrADebt) {
  int seed = 0;
  for (const std::string& tuning : SampleTunings()) {
    SCOPED_TRACE(tuning.empty() ? "the default tuning" : tuning);
    Playtest play({.level = 1 + seed * 7, .tuningFile = tuning});
    EXPECT_NO_THROW(play.Run(fmt::format("monkey {} {}\n", kSeconds, ++seed)));
  }
}

}  // namespace
}  // namespace rimguard
