// Measures what a phone will feel: the cost of a frame's update and of drawing it, launches,
// scene loads and memory, in the busiest places of the game. It prints figures; it judges none.
//
//   benchmark                 every figure
//   benchmark --levels N      plays N levels without a renderer and prints the peak memory in MB
//   benchmark --only WORD     the figures of the scenarios whose names hold WORD, or of saving
//                             a large save for the word save

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "benchmark/scenarios.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What the harness itself would keep of so long a game is left out.
int PlayLevels(int levels) {
  Playtest playtest({.keepEvents = false});
  playtest.Run(fmt::format("ads none\nautoplay {}\n", levels));
  fmt::print("{:.1f}\n", PeakMegabytes());
  return 0;
}

// The peak of a fresh process, so that one run's memory does not hide another's.
std::string MemoryAfter(std::string_view program, int levels) {
  const std::string command = fmt::format("'{}' --levels {}", program, levels);
  std::string printed;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[64] = {};
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) printed += buffer;
    if (pclose(pipe) != 0) printed.clear();
  }
  while (!printed.empty() && printed.back() == '\n') printed.pop_back();
  return printed.empty() ? "failed" : printed + " MB";
}

void PrintFigure(std::string_view figure, std::string_view value, std::string_view reach = "") {
  fmt::print("{:<58} {:>16}{}{}\n", figure, value, reach.empty() ? "" : "   reach ", reach);
}

void PrintScenario(const Scenario& scenario) {
  const ScenarioFigures figures = Measure(scenario);
  fmt::print("\n{}\n", scenario.name);
  PrintFigure("  update, 99th percentile", fmt::format("{:.3f} ms", figures.updateP99), "1 ms");
  PrintFigure("  the same, with the software renderer drawing in between",
              fmt::format("{:.3f} ms", figures.updateP99Drawn));
  PrintFigure("  draw calls, most in a frame", fmt::format("{}", figures.mostDrawCalls), "100");
  PrintFigure("  triangles, most in a frame", fmt::format("{}", figures.mostTriangles), "100000");
  PrintFigure("  drawn frame at 540x960, median", fmt::format("{:.1f} ms", figures.drawMedian),
              "33 ms");
  PrintFigure("  scene load, longest", fmt::format("{:.1f} ms", figures.longestLoad), "50 ms");
  PrintFigure("  longest frame that is not a scene load",
              fmt::format("{:.1f} ms", figures.longestUpdate), "50 ms");
}

void PrintLargeSave() {
  constexpr int kMegabytes = 30;
  const LargeSaveFigures save = MeasureLargeSave(kMegabytes);
  fmt::print("\nSaving a save of {} MB\n", kMegabytes);
  PrintFigure("  the frame that saves", fmt::format("{:.2f} ms", save.frameWithTheWriter), "1 ms");
  PrintFigure("  the same, were the text made in the frame",
              fmt::format("{:.1f} ms", save.inTheFrame));
}

// "save" stands for the saving of a large save.
int PrintSome(std::string_view word) {
  if (word == "save") PrintLargeSave();
  for (const Scenario& scenario : Scenarios()) {
    if (scenario.name.find(word) != std::string::npos) PrintScenario(scenario);
  }
  return 0;
}

int PrintEverything(std::string_view program) {
  fmt::print("Launch to the first frame that takes input: {:.0f} ms (reach 1000 ms)\n",
             MeasureLaunch());
  for (const Scenario& scenario : Scenarios()) PrintScenario(scenario);
  PrintLargeSave();
  fmt::print("\nPeak memory without a renderer\n");
  PrintFigure("  after 20 levels", MemoryAfter(program, 20), "64 MB");
  PrintFigure("  after 200 levels", MemoryAfter(program, 200), "as after 20");
  return 0;
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string_view(argv[1]) == "--levels") {
      return rimguard::PlayLevels(std::atoi(argv[2]));
    }
    if (argc == 3 && std::string_view(argv[1]) == "--only") return rimguard::PrintSome(argv[2]);
    return rimguard::PrintEverything(argv[0]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
