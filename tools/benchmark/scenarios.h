#pragma once

#include <array>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace rimguard {

// One of the busiest places of the game, and how to get there.
struct Scenario {
  std::string name;
  PlaytestOptions options;
  // Played before the measuring starts.
  std::string script;
  double seconds = 10;
};

struct ScenarioFigures {
  double updateP99 = 0;
  // The same, in the run that draws every third frame on the software renderer.
  double updateP99Drawn = 0;
  int mostDrawCalls = 0;
  // The most in a frame, in each RenderPass.
  std::array<int, kRenderPassNames.size()> mostTriangles{};
  double drawMedian = 0;
  // The most pixels that the interface filled in a frame, in screens.
  double mostInterfaceScreens = 0;
  double longestLoad = 0;
  // Of a frame that is not a scene load, such as the one that opens the shop.
  double longestUpdate = 0;
  // The same two in the run that draws, with the drawing of the frame.
  double longestDrawnLoad = 0;
  double longestDrawnFrame = 0;
};

std::vector<Scenario> Scenarios();
ScenarioFigures Measure(const Scenario& scenario);
// In milliseconds, from nothing to the first drawn frame in which something can be pressed.
double MeasureLaunch();

struct LargeSaveFigures {
  // Of making the text and writing it in the frame, as a save without a writer thread does.
  double inTheFrame = 0;
  // Of a frame that saves, when the writer thread makes the text and writes it: the median.
  double frameWithTheWriter = 0;
};

// In milliseconds, for a save that carries megabytes of keys the game does not know, all kept.
LargeSaveFigures MeasureLargeSave(int megabytes);

}  // namespace rimguard
