/*
 * Times laps with SDL's performance counter; the first runs from construction.
 */
#pragma once

#include <SDL.h>

#include <utility>

namespace rimguard {

class Stopwatch {
 public:
  // Seconds since the last lap.
  double Lap() {
    const Uint64 now = SDL_GetPerformanceCounter();
    // The exchange stores the new start as it returns the old.
    return static_cast<double>(now - std::exchange(lapStart_, now)) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

 private:
  Uint64 lapStart_ = SDL_GetPerformanceCounter();
};

}  // namespace rimguard
