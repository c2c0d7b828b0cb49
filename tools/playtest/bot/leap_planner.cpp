/*
 * Predicts leaps and picks one that meets a moving target. FlightTracker turns positions into a
 * Flight, and PlanInterception() compares the directions that Try() steps through time. PlanHop()
 * solves for its angle instead of searching.
 */
#include "playtest/bot/leap_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/physics_world.h"

namespace rimguard {
namespace {

// What one full swipe adds to the defender's velocity along each axis.
constexpr Vec2 kLeapSpeed{7.64F, 11.27F};
// From the decision to the step in which the force acts.
constexpr float kReactionSeconds = 0.04F;
constexpr float kLookAheadSeconds = 1.3F;
constexpr float kLookStepSeconds = 0.02F;
constexpr float kNearEnough = 0.25F;

Leap Try(const Flight& body, Vec2 direction, const Flight& target, float lastX) {
  const Flight leap{body.position, body.velocity + direction * kLeapSpeed, Vec2(kGravity)};
  float miss = std::numeric_limits<float>::max();
  for (int step = 0; static_cast<float>(step) * kLookStepSeconds < kLookAheadSeconds; ++step) {
    const float t = static_cast<float>(step) * kLookStepSeconds;
    const Vec2 there = target.At(t + kReactionSeconds);
    // A target already past `lastX` at the first step leaves the miss at its huge starting value.
    if (there.x > lastX) break;
    miss = std::min(miss, glm::distance(leap.At(t), there));
  }
  return {direction, miss, leap.At(2 * leap.velocity.y / -kGravity.y).x};
}

}  // namespace

std::optional<Flight> FlightTracker::See(Vec2 position, float frameSeconds) {
  const Vec2 step = position - last_;
  const Vec2 change = step - (last_ - beforeLast_);
  beforeLast_ = std::exchange(last_, position);
  if (++seen_ < 3) return std::nullopt;
  // A step over its time is the speed in mid-frame, and half the change brings it up to now.
  // Positions 0, 1, 3 give a step of 2, a change of 1 and a speed of 2.5 a frame.
  return Flight{position, (step + change / 2.0F) / frameSeconds,
                change / (frameSeconds * frameSeconds)};
}

Leap PlanInterception(const Flight& body, const Flight& target, float lastX, float homeX) {
  // Misses of 0.1 and 0.2 both rank as 0.25, so the landing decides between them.
  const auto rank = [homeX](const Leap& leap) {
    return std::pair(std::max(leap.miss, kNearEnough), std::abs(leap.landingX - homeX));
  };
  Leap best = Try(body, {0, 1}, target, lastX);
  for (int degrees = -60; degrees <= 60; degrees += 2) {
    const float angle = glm::radians(static_cast<float>(degrees));
    const Leap leap = Try(body, {std::sin(angle), std::cos(angle)}, target, lastX);
    if (rank(leap) < rank(best)) best = leap;
  }
  return best;
}

Vec2 PlanHop(float distance) {
  // He skids on a little after landing.
  constexpr float kSkid = 0.8F;
  const float longest = kLeapSpeed.x * kLeapSpeed.y / -kGravity.y;
  // The range is `longest` times the sine of twice the angle, and asin gives the lower of the two
  // angles.
  const float rise = std::asin(std::clamp((std::abs(distance) - kSkid) / longest, 0.1F, 1.0F)) / 2;
  return {std::copysign(std::cos(rise), distance), std::sin(rise)};
}

}  // namespace rimguard
