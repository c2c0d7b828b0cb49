#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace rimguard {

// Holds a point of `body` to a point of this component's object, which takes part with its own
// RigidBody if it has one and is immovable otherwise. An object may have several.
class Joint final : public Component {
 public:
  // The range of a hinge about the x axis, in degrees.
  struct Hinge {
    float low = 0;
    float high = 0;
  };

  // Joins `held` as it is now, so that its origin stays where it is on this object.
  void Connect(RigidBody& held);

  Ref<RigidBody> body;
  // The same point in this object's space and in the body's.
  Vec3 anchor{0};
  Vec3 bodyAnchor{0};

  // The body's rotation relative to this object from which the limits are measured.
  Quat rest = kNoRotation;
  // How far it may turn from there, in degrees, unless it is a hinge.
  float limit = 180;
  std::optional<Hinge> hinge;

  // A motor turns the body toward this relative rotation with at most `motorTorque` newton metres.
  Quat target = kNoRotation;
  float motorTorque = 0;
  // The fastest it turns, in radians a second.
  float motorSpeed = 14;
};

}  // namespace rimguard
