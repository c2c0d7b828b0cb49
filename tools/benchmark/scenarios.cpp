#include "benchmark/scenarios.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "game/common/saved_keys.h"

namespace rimguard {
namespace {

// Every drawn frame costs as much as a phone's, so only some are drawn.
constexpr int kFramesPerDrawing = 3;

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + std::ssize(values) / 2, values.end());
  return values[values.size() / 2];
}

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

}  // namespace

std::vector<Scenario> Scenarios() {
  return {
      {"A normal level, with every upgrade at its top", Options(), "tap StartGame\n"},
      {"The serial shooters", Options("SerialShot"), "tap StartGame\n"},
      {"The dunk contest", DunkContest(),
       "until OpenDunkContestPanel\ntap OpenDunkContestPanel\ntap OpenDunk:3\n"},
      {"The shop", Options(), "tap OpenMarket\n", 4},
  };
}

ScenarioFigures Measure(const Scenario& scenario) {
  Playtest playtest(scenario.options);
  playtest.Run(scenario.script);
  std::vector<double> drawings;
  const auto frames = static_cast<int>(scenario.seconds / Playtest::kFrameSeconds);
  for (int frame = 0; frame < frames; ++frame) {
    playtest.Frame();
    if (frame % kFramesPerDrawing == 0) {
      drawings.push_back(Milliseconds([&] { playtest.Draw(); }));
    }
  }
  const nlohmann::json stats = nlohmann::json::parse(playtest.Stats());
  return {stats["update_ms_p99"], stats["draw_calls_max"], stats["triangles_max"], Median(drawings),
          stats["scene_load_ms_max"]};
}

double MeasureLaunch() {
  return Milliseconds([] {
    Playtest playtest;
    while (playtest.PressableButtons().empty()) playtest.Frame();
    playtest.Draw();
  });
}

}  // namespace rimguard
