#pragma once

#include "services/device.h"

namespace rimguard {

// A haptic pattern for a motor that is either on or off.
struct Vibration {
  int pulses = 1;
  // Of each pulse, and of the gaps between them.
  int milliseconds = 0;
};

constexpr Vibration VibrationOf(Haptic pattern) {
  constexpr Vibration kByPattern[] = {{1, 120}, {3, 20}, {1, 35}, {1, 15}};
  return kByPattern[static_cast<int>(pattern)];
}

}  // namespace rimguard
