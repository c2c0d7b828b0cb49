#include "playtest/frame_stats.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rimguard {

void FrameStats::CountFrame(double milliseconds, bool loadedScene) {
  ++frames_;
  if (loadedScene) return CountSceneLoad(milliseconds);
  ++updates_;
  ++updatesByMicroseconds_[std::llround(milliseconds * 1000)];
}

void FrameStats::CountSceneLoad(double milliseconds) {
  longestSceneLoad_ = std::max(longestSceneLoad_, milliseconds);
}

void FrameStats::CountDrawing(DrawStats drawn) {
  mostDrawn_ = {std::max(mostDrawn_.drawCalls, drawn.drawCalls),
                std::max(mostDrawn_.triangles, drawn.triangles)};
}

double FrameStats::UpdatePercentile(int percent) const {
  std::int64_t seen = 0;
  for (const auto& [microseconds, count] : updatesByMicroseconds_) {
    seen += count;
    if (seen * 100 >= updates_ * percent) return static_cast<double>(microseconds) / 1000;
  }
  return 0;
}

std::string FrameStats::ToJson() const {
  const double longest = updatesByMicroseconds_.empty()
                             ? 0
                             : static_cast<double>(updatesByMicroseconds_.rbegin()->first) / 1000;
  return fmt::format(
      R"({{"frames":{},"update_ms_p50":{:.3f},"update_ms_p99":{:.3f},"update_ms_max":{:.3f},)"
      R"("scene_load_ms_max":{:.3f},"draw_calls_max":{},"triangles_max":{}}})",
      frames_, UpdatePercentile(50), UpdatePercentile(99), longest, longestSceneLoad_,
      mostDrawn_.drawCalls, mostDrawn_.triangles);
}

}  // namespace rimguard
