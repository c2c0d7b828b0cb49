// Measures what a phone will feel: the cost of a frame's update and of drawing it, launches,
// scene loads and memory, in the busiest places of the game. It prints figures; it judges none.
//
//   benchmark                 every figure
//   benchmark --levels N      plays N levels without a renderer and prints the peak memory in MB,
//                             of the process and of its heap
//   benchmark --drawn-levels N  the same, drawing some of the frames
//   benchmark --only WORD     the figures of the scenarios whose names hold WORD, or of saving
//                             a large save for the word save

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "benchmark/scenarios.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The most that the heap has held at once, in MB, looked at every millisecond while it lives.
class HeapPeak {
 public:
  HeapPeak()
      : watcher_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            const struct mallinfo2 heap = mallinfo2();
            peak_ = std::max(peak_.load(), heap.uordblks + heap.hblkhd);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}

  double Megabytes() const { return static_cast<double>(peak_) / (1024 * 1024); }

 private:
  std::atomic<std::size_t> peak_ = 0;
  std::jthread watcher_;
};

// What the harness itself would keep of so long a game is left out. With `drawn`, a renderer
// draws each scene's first frame and every tenth of the others.
int PlayLevels(int levels, bool drawn) {
  const HeapPeak heap;
  Playtest playtest({.keepEvents = false, .drawEvery = drawn ? 10 : 0});
  playtest.Run(fmt::format("ads none\nautoplay {}\n", levels));
  fmt::print("{:.1f} MB, the heap's {:.1f} MB\n", PeakMegabytes(), heap.Megabytes());
  return 0;
}

// The peak of a fresh process, so that one run's memory does not hide another's.
std::string MemoryAfter(std::string_view program, int levels, bool drawn = false) {
  const std::string command =
      fmt::format("'{}' {} {}", program, drawn ? "--drawn-levels" : "--levels", levels);
  std::string printed;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[64] = {};
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) printed += buffer;
    if (pclose(pipe) != 0) printed.clear();
  }
  while (!printed.empty() && printed.back() == '\n') printed.pop_back();
  return printed.empty() ? "failed" : printed;
}

void PrintFigure(std::string_view figure, std::string_view value, std::string_view reach = "") {
  fmt::print("{:<58} {:>26}{}{}\n", figure, value, reach.empty() ? "" : "   reach ", reach);
}

void PrintScenario(const Scenario& scenario) {
  const ScenarioFigures figures = Measure(scenario);
  fmt::print("\n{}\n", scenario.name);
  PrintFigure("  update, 99th percentile", fmt::format("{:.3f} ms", figures.updateP99), "1 ms");
  PrintFigure("  the same, with the software renderer drawing in between",
              fmt::format("{:.3f} ms", figures.updateP99Drawn));
  PrintFigure("  draw calls, most in a frame", fmt::format("{}", figures.mostDrawCalls), "100");
  for (std::size_t pass = 0; pass < kRenderPassNames.size(); ++pass) {
    PrintFigure(fmt::format("  triangles, most in a frame, {}", kRenderPassNames[pass]),
                fmt::format("{}", figures.mostTriangles[pass]));
  }
  PrintFigure("  pixels the interface fills, most in a frame, in screens",
              fmt::format("{:.2f}", figures.mostInterfaceScreens));
  PrintFigure("  drawn frame at 540x960, median", fmt::format("{:.1f} ms", figures.drawMedian),
              "33 ms");
  PrintFigure("  scene load, longest", fmt::format("{:.1f} ms", figures.longestLoad), "50 ms");
  PrintFigure("  longest frame that is not a scene load",
              fmt::format("{:.1f} ms", figures.longestUpdate), "50 ms");
  PrintFigure("  the same two, drawn: scene load, with its first drawing",
              fmt::format("{:.1f} ms", figures.longestDrawnLoad), "50 ms");
  PrintFigure("  any other frame, with its drawing",
              fmt::format("{:.1f} ms", figures.longestDrawnFrame), "50 ms");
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
  fmt::print("\nPeak memory of the process, and of its heap\n");
  PrintFigure("  without a renderer, after 20 levels", MemoryAfter(program, 20), "64 MB");
  PrintFigure("  without a renderer, after 200 levels", MemoryAfter(program, 200), "as after 20");
  PrintFigure("  with the software renderer, after 3 levels", MemoryAfter(program, 3, true));
  return 0;
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string_view(argv[1]) == "--levels") {
      return rimguard::PlayLevels(std::atoi(argv[2]), false);
    }
    if (argc == 3 && std::string_view(argv[1]) == "--drawn-levels") {
      return rimguard::PlayLevels(std::atoi(argv[2]), true);
    }
    if (argc == 3 && std::string_view(argv[1]) == "--only") return rimguard::PrintSome(argv[2]);
    return rimguard::PrintEverything(argv[0]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
