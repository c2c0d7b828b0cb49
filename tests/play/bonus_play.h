#pragma once

#include <cmath>

#include "game/modes/bar_controller.h"
#include "playtest/playtest.h"

// Ways to take the timing bar's taps as a player would, by eye.
namespace rimguard {

// The arrow's angle off the centre line, from -180 to 180.
inline float ArrowDegrees(const BarController& bar) {
  const float degrees = EulerAngles(bar.arrow->localRotation()).z;
  return degrees > 180 ? degrees - 360 : degrees;
}

// Where to stop the arrow for each grade: in the middle of its zone on this bar.
inline bool InMiddleOfZone(const BarController& bar, int grade) {
  const BarDifficulty& difficulty = DifficultyOf(bar.difficulty);
  const float from = grade == 0 ? -difficulty.limits[0] : difficulty.limits[grade - 1];
  const float to = grade < kRed ? difficulty.limits[grade] : -kArrowRestDegrees;
  const float tolerance = std::min(2.5F, (to - from) / 4);
  return std::abs(std::abs(ArrowDegrees(bar)) - (from + to) / 2) < tolerance;
}

// Waits for the bar that `tap` opens, taps the middle of the screen once the arrow is in the
// zone of `grade`, and waits for the bar to go. A grade of -1 does not tap.
inline bool TapBarAt(Playtest& play, const TimingTap& tap, int grade) {
  if (!play.WaitFor([&] { return static_cast<bool>(tap.Bar); })) return false;
  if (grade >= 0) {
    const Ref<BarController> bar = tap.Bar;
    if (!play.WaitFor([&] { return bar && InMiddleOfZone(*bar, grade); })) return false;
    play.Tap(Vec2(0.5F, 0.55F));
  }
  return play.WaitFor([&] { return !tap.Bar; }, 15);
}

}  // namespace rimguard
