#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rimguard {

struct ClipEvent {
  float seconds = 0;
  std::string name;
};

// The local poses of a list of bones, sampled evenly from the first moment to the last.
struct Clip {
  float seconds = 1;
  bool looping = false;
  // At least two, each with one pose a bone.
  std::vector<std::vector<Pose>> frames;
  std::vector<ClipEvent> events;

  // Past its end a clip starts over or holds its last frame.
  void Sample(float time, std::span<Pose> poses) const;
};

// The short way round; meant for poses that lie close together.
Pose Blend(const Pose& from, const Pose& to, float t);

}  // namespace rimguard
