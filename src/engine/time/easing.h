#pragma once

namespace rimguard {

// Maps the fraction of time gone, 0 to 1, to the fraction of the way covered.
using Easing = float (*)(float t);

namespace ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutSine(float t);
// Overshoots and settles.
float OutBack(float t);

}  // namespace ease
}  // namespace rimguard
