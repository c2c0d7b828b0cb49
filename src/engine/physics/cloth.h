#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace rimguard {

// A tube of diamond netting that hangs from a ring round its object's origin, in the object's
// space.
struct NetDef {
  float topRadius = 0.5F;
  float bottomRadius = 0.28F;
  float depth = 0.85F;
  int strands = 12;
  int rows = 5;
  float cordRadius = 0.018F;
  Color color = kWhite;
  // The colour of the lowest row.
  Color hemColor = kWhite;
};

// A net that swings and is pushed aside, and pushes nothing back. It draws itself, as one mesh.
// While disabled it hangs still.
class Cloth final : public Component {
 public:
  NetDef net;
  // The spheres and capsules that push it, triggers too. Empty and inactive ones are passed over.
  std::vector<Ref<Collider>> colliders;
};

}  // namespace rimguard
