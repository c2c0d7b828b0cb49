/*
 * Turns real frame time into capped real time, scaled game time and a debt of physics steps.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace rimguard {
namespace {

constexpr double kMostStepsInAFrame = 6;

}  // namespace

void Clock::RestoreNormalTime() {
  scale = 1;
  physicsStep_ = kNormalPhysicsStep;
  longestFrame_ = kLongestFrame;
}

void Clock::BeginFrame(double realSeconds) {
  const double real = std::clamp(realSeconds, 0.0, longestFrame_);
  const double scaled = real * scale;
  ++frame_;
  realNow_ += real;
  now_ += scaled;
  realDelta_ = static_cast<float>(real);
  delta_ = static_cast<float>(scaled);
  if (physicsStep_ > 0) {
    // With a 0.02 step, 0.05 scaled seconds add 2.5: two steps run and 0.5 carries over.
    stepsOwed_ = std::min(stepsOwed_ + scaled / physicsStep_, kMostStepsInAFrame);
  }
}

bool Clock::TakeStep() {
  if (stepsOwed_ < 1) return false;
  stepsOwed_ -= 1;
  return physicsStep_ > 0;
}

}  // namespace rimguard
