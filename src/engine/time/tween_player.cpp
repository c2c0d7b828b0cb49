/*
 * Moves the running tweens along by the time that passed on the clock each has chosen.
 * AdvanceFrame serves game and real time and then erases the ended tweens, while AdvanceStep
 * serves physics steps and leaves the erasing to AdvanceFrame.
 */
#include "engine/time/tween_player.h"

#include <cmath>

#include "engine/scene/object.h"

namespace rimguard {

void RunningTween::Advance(double seconds) {
  if (ended() || paused || seconds <= 0) return;
  elapsed += seconds;
  if (elapsed < 0) return;

  if (repeat != Repeat::kOnce && duration > 0) {
    // At 2.5 seconds into a duration of 2, a loop has phase 0.25, and a yoyo has 1.25, which is
    // mirrored to 0.75.
    const double phase = std::fmod(elapsed / duration, repeat == Repeat::kYoyo ? 2.0 : 1.0);
    apply(easing(static_cast<float>(phase > 1 ? 2 - phase : phase)));
  } else if (elapsed + kTimeTolerance < duration) {
    apply(easing(static_cast<float>(elapsed / duration)));
  } else {
    // Set before the callbacks, so the tween already counts as ended inside them. The last value
    // is exactly 1, whatever the easing.
    killed = true;
    apply(1);
    if (onComplete) onComplete();
  }
}

Tween TweenPlayer::Start(Object& target, float seconds, std::function<void(float)> apply) {
  RunningTween& tween = *running_.emplace_back(std::make_unique<RunningTween>());
  tween.target = target;
  tween.apply = std::move(apply);
  tween.duration = seconds;
  // Like a wait, it counts time from this frame on, so that the two end together.
  tween.firstFrame = clock_.frame() + 1;
  return Tween(tween);
}

void TweenPlayer::AdvanceFrame() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    RunningTween& tween = *running_[i];
    if (clock_.frame() < tween.firstFrame) continue;
    if (tween.timing == RunningTween::Timing::kGameTime) tween.Advance(clock_.delta());
    if (tween.timing == RunningTween::Timing::kRealTime) tween.Advance(clock_.realDelta());
  }
  std::erase_if(running_, [](const auto& tween) { return tween->ended(); });
}

void TweenPlayer::AdvanceStep(float seconds) {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i]->timing == RunningTween::Timing::kPhysicsStep) running_[i]->Advance(seconds);
  }
}

}  // namespace rimguard
