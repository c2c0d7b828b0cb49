#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/renderer.h"

namespace rimguard {

// What the frames so far have cost. Its memory does not grow with the length of a run.
class FrameStats {
 public:
  // A frame that loaded a scene counts as a load, not as an update.
  void CountFrame(double milliseconds, bool loadedScene);
  void CountSceneLoad(double milliseconds);
  void CountDrawing(DrawStats drawn);

  std::string ToJson() const;

 private:
  double UpdatePercentile(int percent) const;

  std::int64_t frames_ = 0;
  std::int64_t updates_ = 0;
  std::map<std::int64_t, std::int64_t> updatesByMicroseconds_;
  double longestSceneLoad_ = 0;
  DrawStats mostDrawn_;
};

}  // namespace rimguard
