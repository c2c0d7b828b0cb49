/*
 * Finds the two stored frames around a moment and blends them, bone by bone, into the caller's
 * poses.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace rimguard {

Pose Blend(const Pose& from, const Pose& to, float t) {
  // A quaternion and its negative are the same rotation, so flipping one side avoids the long way
  // round.
  const float way = glm::dot(from.rotation, to.rotation) < 0 ? -1 : 1;
  return {glm::mix(from.position, to.position, t),
          glm::normalize(from.rotation * (1 - t) + to.rotation * (t * way))};
}

void Clip::Sample(float time, std::span<Pose> poses) const {
  const float lengths = time / seconds;
  const float phase = looping ? lengths - std::floor(lengths) : std::clamp(lengths, 0.0F, 1.0F);
  const float place = phase * static_cast<float>(frames.size() - 1);
  // The cap keeps frame + 1 in range at the end: with five frames and phase 1, place is 4, frame 3
  // and t 1.
  const std::size_t frame = std::min(static_cast<std::size_t>(place), frames.size() - 2);
  const float t = place - static_cast<float>(frame);
  for (std::size_t i = 0; i < poses.size(); ++i) {
    poses[i] = Blend(frames[frame][i], frames[frame + 1][i], t);
  }
}

}  // namespace rimguard
