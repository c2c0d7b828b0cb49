#pragma once

#include "engine/scene/component.h"
#include "game/common/character_rig.h"

namespace rimguard {

// The force on the chest of a defender who is standing or getting up.
inline constexpr Vec3 kStandingLift{0, 300, 0};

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
