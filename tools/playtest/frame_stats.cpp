/*
 * Gathers frame costs as maxima and two histograms, and writes them out as JSON. Updates and
 * drawings each go into a Spread, whose ordered map lets percentiles be read from the shortest
 * time upwards. Scene loads raise only their own maxima on the update side, so they do not distort
 * the update percentiles.
 */
#include "playtest/frame_stats.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rimguard {

void FrameStats::Spread::Add(double milliseconds) {
  ++count;
  ++byMicroseconds[std::llround(milliseconds * 1000)];
}

double FrameStats::Spread::Percentile(int percent) const {
  std::int64_t seen = 0;
  for (const auto& [microseconds, times] : byMicroseconds) {
    seen += times;
    // Whole numbers keep the comparison exact. Of 10 times, the 50th percentile is the 5th and the
    // 99th is the 10th, as 9 * 100 is less than 990. With no times at all the result is 0.
    if (seen * 100 >= count * percent) return static_cast<double>(microseconds) / 1000;
  }
  return 0;
}

double FrameStats::Spread::Longest() const {
  return byMicroseconds.empty() ? 0 : static_cast<double>(byMicroseconds.rbegin()->first) / 1000;
}

void FrameStats::CountFrame(double milliseconds, bool loadedScene) {
  ++frames_;
  // A load is still counted in `frames_`, so the percentiles may rest on fewer frames than the
  // report names.
  if (loadedScene) return CountSceneLoad(milliseconds);
  updates_.Add(milliseconds);
}

void FrameStats::CountSceneLoad(double milliseconds) {
  longestSceneLoad_ = std::max(longestSceneLoad_, milliseconds);
}

// Each maximum stands alone and may come from a different frame, so the passes need not add up to
// the total.
void FrameStats::CountDrawing(const DrawStats& drawn) {
  mostDrawn_.drawCalls = std::max(mostDrawn_.drawCalls, drawn.drawCalls);
  mostDrawn_.triangles = std::max(mostDrawn_.triangles, drawn.triangles);
  mostDrawn_.interfacePixels = std::max(mostDrawn_.interfacePixels, drawn.interfacePixels);
  for (std::size_t pass = 0; pass < drawn.trianglesIn.size(); ++pass) {
    mostDrawn_.trianglesIn[pass] = std::max(mostDrawn_.trianglesIn[pass], drawn.trianglesIn[pass]);
  }
}

void FrameStats::CountDrawnFrame(double milliseconds, double drawingMilliseconds,
                                 bool loadedScene) {
  drawings_.Add(drawingMilliseconds);
  double& longest = loadedScene ? longestDrawnLoad_ : longestDrawnFrame_;
  longest = std::max(longest, milliseconds);
}

std::string FrameStats::ToJson() const {
  std::string byPass;
  for (std::size_t pass = 0; pass < kRenderPassNames.size(); ++pass) {
    byPass += fmt::format(R"({}"{}":{})", pass == 0 ? "" : ",", kRenderPassNames[pass],
                          mostDrawn_.trianglesIn[pass]);
  }
  // Doubled braces print as one, and `byPass` fills the inner object.
  return fmt::format(
      R"({{"frames":{},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"update_ms_max":{:.3f},)"
      R"("scene_load_ms_max":{:.3f},"draw_calls_max":{},"triangles_max":{},)"
      R"("triangles_max_by_pass":{{{}}},"draw_ms_p50":{:.3f},"drawn_frame_ms_max":{:.3f},)"
      R"("drawn_load_ms_max":{:.3f},"interface_pixels_max":{}}})",
      frames_, updates_.Percentile(50), updates_.Percentile(99), updates_.Longest(),
      longestSceneLoad_, mostDrawn_.drawCalls, mostDrawn_.triangles, byPass,
      drawings_.Percentile(50), longestDrawnFrame_, longestDrawnLoad_, mostDrawn_.interfacePixels);
}

}  // namespace rimguard
