#pragma once

namespace rimguard {

class Playtest;

// Taps, swipes, pauses the app and ends adverts at random. Throws a PlaytestError at a dead end,
// where for 30 s nothing can be pressed and nothing moves on, or if the gem balance falls below 0.
void RunMonkey(Playtest& play, double seconds, int seed);

}  // namespace rimguard
