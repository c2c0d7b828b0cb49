#pragma once

#include <array>
#include <vector>

#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace rimguard {

// A stanchion with its backboard, rim and net.
struct Basket {
  // Carries all the rest, so two baskets can swap their poses.
  Ref<Object> object;
  // At the centre of the ring. The rim's colliders are on this object.
  Ref<Object> rim;
  std::vector<Ref<Collider>> rimColliders;
  Ref<Cloth> net;
};

// One design of hoop, at both ends of the court.
class Hoop final : public Component {
 public:
  // The defended one, at +x, comes first.
  std::array<Basket, 2> baskets;
};

}  // namespace rimguard
