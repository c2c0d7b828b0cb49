#pragma once

#include "engine/scene/component.h"
#include "game/common/character_rig.h"

namespace rimguard {

// The lift leaves a defender so light that straightening his legs after a landing would toss him
// back into the air. This takes that bounce out, and leaves leaps and falls alone.
class SoftLanding final : public Component {
 public:
  Ref<CharacterRig> rig;

 private:
  void OnPhysicsStep() override;

  bool IsNearlyUp() const;
};

}  // namespace rimguard
