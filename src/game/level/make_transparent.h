#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace rimguard {

// On the camera: makes whatever stands between it and the player see-through.
class MakeTransparent final : public Component {
 public:
  Ref<Object> player;

 private:
  void OnPhysicsStep() override;
  std::vector<Ref<Object>> ObjectsBetweenCamera() const;

  std::vector<Ref<Object>> alreadyTransparent_;
};

}  // namespace rimguard
