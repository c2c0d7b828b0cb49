#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/common/outfit.h"

namespace rimguard {

// The named parts of a character, on his root object, which stands on the floor and faces +z.
// A figure without physics has no ragdoll, bodies, lift or box.
class CharacterRig final : public Component {
 public:
  // The hips' local rotation, in degrees, when he stands upright.
  static constexpr Vec3 kUprightHips{175, 0, 0};
  // The lift of a defender who is standing or getting up.
  static constexpr Vec3 kStandingLift{0, 300, 0};

  // The animated model, and its bones as they are drawn. A held ball is a child of a hand.
  Ref<Object> model;
  Ref<Animator> animator;
  Ref<Outfit> outfit;
  Ref<Object> head;
  Ref<Object> leftHand;
  Ref<Object> rightHand;

  // The limbs are the descendants of the ragdoll's object, and all hang below the hips.
  Ref<Ragdoll> ragdoll;
  Ref<RigidBody> hips;
  Ref<RigidBody> chest;
  // On the chest.
  Ref<ConstantForce> lift;
  Ref<RigidBody> headBody;
  Ref<RigidBody> leftHandBody;
  Ref<RigidBody> rightUpperArm;
  Ref<RigidBody> rightForearm;
  Ref<RigidBody> rightHandBody;
  // On the root, as a kinematic body. The player's is disabled.
  Ref<Collider> box;
  // Each limb's collider.
  std::vector<Ref<Collider>> limbColliders;

  // A cheerleader's pom-poms.
  std::vector<Ref<Object>> pomPoms;

  bool IsRightArm(const Object& limb) const {
    const Ref<RigidBody> body = limb.Get<RigidBody>();
    return body && (body == rightUpperArm || body == rightForearm || body == rightHandBody);
  }
};

}  // namespace rimguard
