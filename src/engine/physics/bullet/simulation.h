#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/physics/bullet/joint_constraint.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/physics_world.h"

namespace rimguard {

// The Bullet world, kept in step with the scene's components.
class Simulation final : private btOverlapFilterCallback {
 public:
  Simulation();

  LayerMatrix layers = LayerMatrix::Everything();

  void Step(World& world, float seconds);
  // What touched during the last step, in no order and possibly more than once.
  std::vector<Touch> Touches() const;
  std::optional<RayHit> Raycast(Vec3 from, Vec3 to, std::uint32_t layerMask) const;

 private:
  // Takes the velocities of kinematic bodies as given, instead of deriving them.
  class DynamicsWorld final : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    ~DynamicsWorld() override { releasePredictiveContacts(); }

   private:
    void saveKinematicState(btScalar /*seconds*/) override {}
  };

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

  void CopyIn(Collider& collider, float seconds);
  void AddJoint(const Joint& joint, float seconds);
  JointConstraint::End EndOn(const Object& object, Vec3 anchor);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  DynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  // What a joint holds on to when its object has no body.
  btRigidBody immovable_{0, nullptr, nullptr};
  // They exist only during a step, so that none can outlive a body.
  std::deque<JointConstraint> joints_;
  int nextId_ = 0;
};

}  // namespace rimguard
