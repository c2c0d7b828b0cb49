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

// Where to stop the arrow for each grade: well inside its zone on an easy bar.
inline bool InMiddleOfZone(float degrees, int grade) {
  constexpr float kMiddles[] = {0, 23, 39, 52};
  return std::abs(std::abs(degrees) - kMiddles[grade]) < 3;
}

// Waits for the bar that `tap` opens, taps the middle of the screen once the arrow is in the
// zone of `grade`, and waits for the bar to go. A grade of -1 does not tap.
inline bool TapBarAt(Playtest& play, const TimingTap& tap, int grade) {
  if (!play.WaitFor([&] { return static_cast<bool>(tap.Bar); })) return false;
  if (grade >= 0) {
    const Ref<BarController> bar = tap.Bar;
    if (!play.WaitFor([&] { return bar && InMiddleOfZone(ArrowDegrees(*bar), grade); }))
      return false;
    play.Tap(Vec2(0.5F, 0.55F));
  }
  return play.WaitFor([&] { return !tap.Bar; }, 15);
}

}  // namespace rimguard
