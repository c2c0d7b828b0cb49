#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace rimguard {

// Two colliders that touch, the older first.
struct Touch {
  std::pair<int, int> ids;
  Ref<Collider> first;
  Ref<Collider> second;
  bool trigger = false;
  Vec3 point{0};
  // Toward the first.
  Vec3 normal{0};
};

// Compares each step's touches with those of the step before, and tells the components.
class ContactReporter {
 public:
  void Report(std::vector<Touch> touches);

 private:
  std::vector<Touch> last_;
};

}  // namespace rimguard
