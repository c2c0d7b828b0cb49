#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"

namespace rimguard {

// One Collider, with its RigidBody if it has one, as Bullet sees it. The components hold the truth:
// it is copied in before each step and back out afterwards.
class Proxy {
 public:
  Proxy(btDynamicsWorld& world, Collider& collider, int id);
  Proxy(const Proxy&) = delete;
  ~Proxy();

  static const Proxy& Of(const btCollisionObject& object);
  static bool MayMeet(const Proxy& a, const Proxy& b, const LayerMatrix& layers);

  void CopyIn(float seconds);
  void CopyOut();

  // Rises with the age of the collider, which puts contacts in an order.
  int id() const { return id_; }
  Collider& collider() const { return collider_; }
  int layer() const { return setup_.layer; }
  bool dynamic() const { return setup_.motion == Motion::kDynamic; }
  bool trigger() const { return setup_.trigger; }
  btRigidBody& body() { return body_; }

 private:
  enum class Motion { kScenery, kKinematic, kDynamic };

  // Everything whose change makes Bullet look at the body afresh.
  struct Setup {
    Shape shape;
    Motion motion = Motion::kScenery;
    bool trigger = false;
    bool continuous = false;
    int layer = 0;
    int constraints = 0;
    float mass = 0;
    float inertiaScale = 1;
    Ref<Object> family;

    bool operator==(const Setup&) const = default;
  };

  Setup WantedSetup() const;
  void Rebuild(const Setup& setup);
  void SetMass();
  void Place(const Pose& pose);
  void CopyInDynamic(float seconds);
  void CopyInKinematic();

  btDynamicsWorld& world_;
  Collider& collider_;
  Ref<RigidBody> rigidBody_;
  int id_;
  Setup setup_;
  // Bullet's body lies at the shape's centre, with a capsule along its y axis.
  Quat shapeRotation_ = kNoRotation;
  Pose placed_;
  std::unique_ptr<btCollisionShape> shape_;
  btRigidBody body_{0, nullptr, nullptr};
};

}  // namespace rimguard
