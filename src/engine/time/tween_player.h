#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace rimguard {

struct RunningTween final : Tracked {
  enum class Timing { kGameTime, kRealTime, kPhysicsStep };
  enum class Repeat { kOnce, kLoop, kYoyo };

  bool ended() const { return killed || !target; }
  void Advance(double seconds);

  Ref<Object> target;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  Easing easing = ease::OutQuad;
  Timing timing = Timing::kGameTime;
  Repeat repeat = Repeat::kOnce;
  double duration = 0;
  // Negative while it is delayed.
  double elapsed = 0;
  std::int64_t firstFrame = 0;
  bool paused = false;
  bool killed = false;
};

// Advances the tweens, oldest first, so that the newest wins where two move the same thing.
class TweenPlayer {
 public:
  explicit TweenPlayer(const Clock& clock) : clock_(clock) {}

  Tween Start(Object& target, float seconds, std::function<void(float)> apply);
  void AdvanceFrame();
  void AdvanceStep(float seconds);

 private:
  const Clock& clock_;
  std::vector<std::unique_ptr<RunningTween>> running_;
};

}  // namespace rimguard
