/*
 * Limits how fast a standing character's body rises as a whole. A physics step that passes the
 * checks on lift, pinning and posture takes the mass-weighted mean upward speed of the muscles and
 * removes what exceeds the limit.
 */
#include "content/characters/soft_landing.h"

#include <algorithm>

#include "content/characters/skeleton.h"

namespace rimguard {
namespace {

constexpr float kFastestRise = 0.6F;
// The hips' height above the lower ankle, at scale 1.
constexpr float kNearlyUp = 0.55F;

}  // namespace

void SoftLanding::OnPhysicsStep() {
  const bool standing = rig->lift->force == CharacterRig::kStandingLift;
  if (!standing || rig->ragdoll->pinWeight > 0 || !IsNearlyUp()) return;
  float mass = 0;
  float momentum = 0;
  for (const Ref<RigidBody>& limb : rig->ragdoll->muscles()) {
    mass += limb->mass;
    momentum += limb->mass * limb->velocity().y;
  }
  const float excess = momentum / mass - kFastestRise;
  if (excess <= 0) return;
  // Slowing every limb alike keeps their motion relative to one another: a mean rise of 0.9 loses
  // 0.3 and ends at 0.6.
  for (const Ref<RigidBody>& limb : rig->ragdoll->muscles()) limb->AddVelocity(-kUp * excess);
}

bool SoftLanding::IsNearlyUp() const {
  const auto heightOf = [this](int index) {
    // Muscles are looked up by bone number, so their list has to keep the skeleton's order.
    return rig->ragdoll->muscles()[index]->simulatedPose().position.y;
  };
  const float ankle = std::min(heightOf(bone::kFoot), heightOf(bone::kLeftFoot));
  return heightOf(bone::kHips) - ankle > kNearlyUp * object().scale().y;
}

}  // namespace rimguard
