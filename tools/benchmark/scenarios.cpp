#include "benchmark/scenarios.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/common/saved_keys.h"
#include "playtest/frame_stats.h"
#include "services/built_in/json_preferences.h"
#include "services/save/save_file.h"
#include "services/threaded/background_save.h"

namespace rimguard {
namespace {

// Every drawn frame costs as much as a phone's, so only some are drawn.
constexpr int kFramesPerDrawing = 3;

// The stands full, the defender at his tallest and his energy at its largest.
void TopUpgrades(SavedState& saved) {
  for (std::string_view upgrade :
       {key::kCheerleaderLevel, key::kFanLevel, key::kHeightLevel, key::kHeightIncrementalLevel,
        key::kEnergyCapacityIncrementalLevel, key::kEnergyRefillTimeIncrementalLevel}) {
    saved.SetInt(upgrade, 99);
  }
}

PlaytestOptions Options(std::string scene = "") {
  PlaytestOptions options;
  options.prepareSave = TopUpgrades;
  options.level = 6;
  options.scene = std::move(scene);
  options.tuning = R"({"Dunk Mode Active": false})";
  return options;
}

// On the main menu, with the contest open and its windmill owned.
PlaytestOptions DunkContest() {
  PlaytestOptions options = Options();
  options.level = 14;
  options.prepareSave = [](SavedState& saved) {
    TopUpgrades(saved);
    saved.SetBoolAt(key::kOwnedDunkContests, 3, true);
  };
  options.tuning = R"({"Dunk Mode Active": false, "use_only_dunk_contest": true})";
  return options;
}

constexpr int kKeyBytes = 64 * 1024;
// Saving frames in a row, each while the thread still makes the text of the one before; the
// median is the figure.
constexpr int kFrames = 9;

std::string LargeSaveText(int megabytes) {
  nlohmann::json save = {{"Version", 1.89}, {"Level", 40}, {"Gems", 900}};
  const std::string filler(kKeyBytes, 'x');
  for (int key = 0; key < megabytes * 1024 * 1024 / kKeyBytes; ++key) {
    save[fmt::format("Unknown{}", key)] = filler;
  }
  return save.dump();
}

bool IsAnySave(const FlatJson& json) { return json.fault.empty(); }

// A gem paid and saved, and the frame ended.
double SavingFrame(JsonPreferences& preferences, int gems) {
  return Milliseconds([&] {
    preferences.Set("Gems", gems);
    preferences.Save();
    preferences.EndFrame(0);
  });
}

}  // namespace

std::vector<Scenario> Scenarios() {
  return {
      {"A normal level, with every upgrade at its top", Options(), "tap StartGame\n"},
      {"The serial shooters", Options("SerialShot"), "tap StartGame\n"},
      {"The dunk contest", DunkContest(),
       "until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:3\n"},
      {"The shop", Options(), "tap OpenMarket\n", 4},
      {"A level lost, its game-over panel and a restart", Options(),
       "tap StartGame\nuntil skipLevelPanel\nwait 2\ntap SecondChanceRestartGame:SkipLevelPanel\n",
       3},
  };
}

// The frames' updates are measured in a run that draws nothing, where every frame counts as drawn,
// as a phone's would be: the software renderer that draws them here shares the processor, and the
// frame after each of its drawings would find the caches cold. A second run draws, and so measures
// the frames as the player feels them, uploads and all: each that loads a scene or first shows a
// panel, and every third of the others.
ScenarioFigures Measure(const Scenario& scenario) {
  const auto frames = static_cast<int>(scenario.seconds / Playtest::kFrameSeconds);
  Playtest updated(scenario.options);
  updated.Run(scenario.script);
  for (int frame = 0; frame < frames; ++frame) {
    updated.Frame();
    updated.PassOverDrawing();
  }
  const nlohmann::json updates = nlohmann::json::parse(updated.Stats());

  PlaytestOptions drawnOptions = scenario.options;
  drawnOptions.drawEvery = kFramesPerDrawing;
  Playtest drawn(drawnOptions);
  drawn.Run(scenario.script);
  for (int frame = 0; frame < frames; ++frame) drawn.Frame();
  const nlohmann::json draws = nlohmann::json::parse(drawn.Stats());
  ScenarioFigures figures{.updateP99 = updates["update_ms_p99"],
                          .updateP99Drawn = draws["update_ms_p99"],
                          .mostDrawCalls = draws["draw_calls_max"],
                          .drawMedian = draws["draw_ms_p50"],
                          .longestLoad = updates["scene_load_ms_max"],
                          .longestUpdate = updates["update_ms_max"],
                          .longestDrawnLoad = draws["drawn_load_ms_max"],
                          .longestDrawnFrame = draws["drawn_frame_ms_max"]};
  for (std::size_t pass = 0; pass < kRenderPassNames.size(); ++pass) {
    figures.mostTriangles[pass] = draws["triangles_max_by_pass"][kRenderPassNames[pass]];
  }
  return figures;
}

double MeasureLaunch() {
  return Milliseconds([] {
    Playtest playtest;
    while (playtest.PressableButtons().empty()) playtest.Frame();
    playtest.Draw();
  });
}

LargeSaveFigures MeasureLargeSave(int megabytes) {
  MemoryFiles files;
  files.contents["save"] = LargeSaveText(megabytes);
  SaveFile file(files, "save", IsAnySave);
  LargeSaveFigures figures;
  {
    JsonPreferences preferences(file);
    figures.inTheFrame = SavingFrame(preferences, 901);
  }
  BackgroundSave writer(file);
  JsonPreferences preferences(writer);
  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) frames.push_back(SavingFrame(preferences, frame));
  std::sort(frames.begin(), frames.end());
  figures.frameWithTheWriter = frames[frames.size() / 2];
  return figures;
}

}  // namespace rimguard
