/*
 * Easing curves that run from 0 to 1.
 */
#include "engine/time/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace rimguard::ease {

float Linear(float t) { return t; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2 - t); }
float InOutSine(float t) { return (1 - std::cos(kPi * t)) / 2; }

float OutBack(float t) {
  constexpr float kOvershoot = 1.70158F;
  const float u = t - 1;
  // Halfway, u is -0.5 and the result about 1.09, already past the target.
  return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

}  // namespace rimguard::ease
