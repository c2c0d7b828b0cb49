#pragma once

#include "engine/core/math.h"

namespace rimguard {

// The sky and the light of a place. `world.Shared<Atmosphere>()` is the one in force: assign to it.
// The defaults are a clear afternoon.
struct Atmosphere {
  Color skyTop = Rgb(0x3FA4F5);
  Color skyHorizon = Rgb(0xD9F2FF);

  // The way the light travels; need not be a unit vector.
  Vec3 sunDirection{0.25F, -0.85F, -0.45F};
  Color sunColor = Rgb(0xFFEFD2);
  float sunStrength = 0.72F;

  // The light in the shade: from above, and bounced off the ground.
  Color skyFill = Rgb(0xB4C4E6);
  Color groundFill = Rgb(0xB8A89E);

  // At distance d, exp(-(density × d)²) of a colour is left.
  Color fogColor = Rgb(0xD9F2FF);
  float fogDensity = 0.006F;
};

}  // namespace rimguard
