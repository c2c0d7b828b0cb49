#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/render/renderer.h"

namespace rimguard {

// How long `work` takes on the wall clock, in milliseconds.
template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// What the frames so far have cost. Its memory does not grow with the length of a run.
class FrameStats {
 public:
  // A frame that loaded a scene counts as a load, not as an update.
  void CountFrame(double milliseconds, bool loadedScene);
  void CountSceneLoad(double milliseconds);
  void CountDrawing(const DrawStats& drawn);
  // A frame that was drawn: its update and drawing together, and the drawing alone.
  void CountDrawnFrame(double milliseconds, double drawingMilliseconds, bool loadedScene);

  std::string ToJson() const;

 private:
  // Counts by whole microseconds.
  struct Spread {
    std::int64_t count = 0;
    std::map<std::int64_t, std::int64_t> byMicroseconds;

    void Add(double milliseconds);
    double Percentile(int percent) const;
    double Longest() const;
  };

  std::int64_t frames_ = 0;
  Spread updates_;
  Spread drawings_;
  double longestSceneLoad_ = 0;
  double longestDrawnFrame_ = 0;
  double longestDrawnLoad_ = 0;
  DrawStats mostDrawn_;
};

}  // namespace rimguard
