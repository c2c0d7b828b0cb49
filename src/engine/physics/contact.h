#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace rimguard {

// One side's view of two colliders touching. Valid only during the call that reports it.
struct Contact {
  Collider& other;
  // In the world. On an exit, where they last touched.
  Vec3 point{0};
  // Points from the other collider toward this one.
  Vec3 normal{0};
};

}  // namespace rimguard
