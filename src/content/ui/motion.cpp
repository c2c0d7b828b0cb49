/*
 * Entrance writes opacity and scale outright from its elapsed time until it ends. IdleMotion adds
 * only the change in a sine wave to position and rotation, though a non-zero swell sets the scale
 * outright too.
 */
#include "content/ui/motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/easing.h"
#include "engine/ui/rect.h"

namespace rimguard {
namespace {

constexpr float kEntranceSeconds = 0.3F;

}  // namespace

void Entrance::OnEnable() {
  elapsed_ = 0;
  Apply();
}

void Entrance::OnLateUpdate() {
  // Tested before the step, so the last step reaches or passes the end and the clamp in Apply
  // leaves opacity and scale at exactly 1.
  if (elapsed_ >= delay + kEntranceSeconds) return;
  elapsed_ += clock().realDelta();
  Apply();
}

void Entrance::Apply() {
  const float t = std::clamp((elapsed_ - delay) / kEntranceSeconds, 0.0F, 1.0F);
  RectOf(*this).opacity = std::min(3 * t, 1.0F);
  object().SetLocalScale(glm::mix(fromScale, 1.0F, ease::OutBack(t)));
}

// Position and rotation change by steps, so that others may move the node as well.
void IdleMotion::OnUpdate() {
  elapsed_ = std::fmod(elapsed_ + clock().realDelta(), period);
  const float wave = std::sin(2 * kPi * elapsed_ / period);
  // The steps add up to the wave itself, so the swing does not drift, even where fmod wraps the
  // time.
  const float step = wave - std::exchange(lastWave_, wave);
  const Quat turn = Euler(0, 0, rock * step + spin * clock().realDelta());
  object().SetLocalPosition(object().localPosition() + kUp * (bob * step));
  object().SetLocalRotation(glm::normalize(object().localRotation() * turn));
  if (swell != 0) object().SetLocalScale(1 + swell * wave);
}

}  // namespace rimguard
