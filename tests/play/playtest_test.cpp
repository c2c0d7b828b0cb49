/*
 * Checks the playtest harness that other tests are driven by: a script repeats exactly, drawn
 * frames are counted in the statistics, a relaunch keeps only what was saved, and a bad script
 * line is reported with its number and reason. Every run builds a fresh Playtest, so no state
 * passes between tests.
 */
#include "playtest/playtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/common/saved_keys.h"

namespace rimguard {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Playtest, TheSameScriptGivesTheSameEventsAndState) {
  std::string runs[2];
  for (std::string& run : runs) {
    Playtest play;
    run = play.Run("monkey 20 1\nstate\nmonkey 20 2\nstate");
    for (const std::string& event : play.events()) run += event + '\n';
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// Only the frame that first shows the shop is drawn, and counted with its drawing, pass by pass.
TEST(Playtest, ARunThatDrawsCountsAPanelsFirstFrameWithItsDrawing) {
  Playtest play({.level = 3, .tuning = R"({"Dunk Mode Active": false})", .drawEvery = 100000});
  // With so large a drawEvery no ordinary frame has been drawn yet, so the maximum is still 0 and
  // a later value above it must come from the shop's frame.
  const nlohmann::json before = nlohmann::json::parse(play.Stats());
  EXPECT_EQ(before["drawn_frame_ms_max"], 0);
  play.Run("tap OpenMarket");
  const nlohmann::json stats = nlohmann::json::parse(play.Stats());
  EXPECT_GT(stats["drawn_frame_ms_max"], 0);
  for (const char* pass : {"shadows", "pictures", "scene", "interface"}) {
    EXPECT_GT(stats["triangles_max_by_pass"][pass], 0) << pass;
  }
}

TEST(Playtest, AKillKeepsWhatWasSavedAndNothingElse) {
  Playtest play;
  play.Wait(1);
  play.saved().AddGems(40);
  // Both changes get a frame before the kill, so time is not what separates them: the gems reach
  // the store, while a bare SetInt without Save is lost and the level reads 1 again.
  play.Frame();
  play.saved().SetInt(key::kFanLevel, 9);
  play.Frame();
  play.Relaunch();
  EXPECT_EQ(play.saved().gems(), 40);
  EXPECT_EQ(play.saved().GetInt(key::kFanLevel), 1);
}

TEST(Playtest, AFailingLineGivesItsNumberAndTheReason) {
  Playtest play;
  const std::pair<const char*, const char*> cases[] = {
      {"# a note\n\ndance", "line 3: there is no command dance"},
      {"wait soon", "line 1: soon is not a number"},
      {"swipe 0 0 1", "line 1: expected: swipe X0 Y0 X1 Y1"},
      {"tap Buy:Star Ball", "line 1: Buy:Star Ball is not shown"},
      {"until pausePanel 0.5", "line 1: pausePanel was not shown within 0.5 s"}};
  for (const auto& failing : cases) {
    EXPECT_THAT([&] { play.Run(failing.first); },
                ThrowsMessage<PlaytestError>(HasSubstr(failing.second)));
  }
}

}  // namespace
}  // namespace rimguard
