/*
 * Connect records how the two objects stand now as the joint's anchors, rest and target.
 */
#include "engine/physics/joint.h"

#include "engine/scene/object.h"

namespace rimguard {

void Joint::Connect(RigidBody& held) {
  body = held;
  anchor = object().ToLocal(held.object().position());
  bodyAnchor = Vec3(0);
  rest = target = glm::conjugate(object().rotation()) * held.object().rotation();
}

}  // namespace rimguard
