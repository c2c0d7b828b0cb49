/*
 * Keeps one Bullet body in line with a Collider and its optional RigidBody. Before a step, CopyIn
 * calls Rebuild if the components want another setup, then writes pose and velocity according to
 * the kind of motion. After the step, CopyOut writes the result back for dynamic bodies only.
 * Place and CopyOut convert in opposite directions between the object's pose and Bullet's body
 * frame, so they must change together. A non-null shape_ is the sign that the body has joined the
 * world.
 */
#include "engine/physics/bullet/proxy.h"

#include <algorithm>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/spin.h"
#include "engine/scene/object.h"

namespace rimguard {
namespace {

// In radians a second. Faster than this, joints cannot keep up within a step.
constexpr float kFastestSpin = 25;
// An object scaled to nothing still needs a shape with an inertia.
constexpr float kSmallestSize = 0.001F;

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  const float radius = std::max(shape.radius, kSmallestSize);
  if (shape.kind == Shape::Kind::kSphere) return std::make_unique<btSphereShape>(radius);
  if (shape.kind == Shape::Kind::kCapsule) {
    // Bullet's height is the distance between the two cap centres, and `extent` reaches from the
    // middle to one of them, hence the 2.
    return std::make_unique<btCapsuleShape>(radius, 2 * glm::length(shape.extent));
  }
  return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extent, kSmallestSize)));
}

float InnerRadius(const Shape& shape) {
  if (shape.kind != Shape::Kind::kBox) return shape.radius;
  return std::min({shape.extent.x, shape.extent.y, shape.extent.z});
}

Quat ShapeRotation(const Shape& shape) {
  if (shape.kind != Shape::Kind::kCapsule || shape.extent == Vec3(0)) return kNoRotation;
  const Vec3 axis = glm::normalize(shape.extent);
  // A capsule is the same either way up, so a downward axis is flipped. The turn from kUp then
  // stays within 90 degrees and avoids the half turn, which has no single axis.
  return {kUp, axis.y < 0 ? -axis : axis};
}

// 1 for each axis that is free and 0 for each that is frozen; `xBit` is the first of three bits.
Vec3 FreeAxes(int constraints, int xBit) {
  return {(constraints & xBit) == 0, (constraints & xBit * 2) == 0, (constraints & xBit * 4) == 0};
}

}  // namespace

Proxy::Proxy(btDynamicsWorld& world, Collider& collider, int id)
    : world_(world), collider_(collider), id_(id) {
  body_.setUserPointer(this);
  // The gyroscopic term cannot cope with the infinite inertia of a frozen axis.
  body_.setFlags(0);
}

Proxy::~Proxy() {
  if (shape_) world_.removeRigidBody(&body_);
}

const Proxy& Proxy::Of(const btCollisionObject& object) {
  return *static_cast<const Proxy*>(object.getUserPointer());
}

bool Proxy::MayMeet(const Proxy& a, const Proxy& b, const LayerMatrix& layers) {
  const Setup& first = a.setup_;
  const Setup& second = b.setup_;
  if (!layers.Allows(first.layer, second.layer)) return false;
  if (first.family && first.family == second.family) return false;
  // A dynamic body meets whatever its layer and family allow. Without one, a pair with a trigger
  // needs a kinematic member, and two solids must both be kinematic, share a layer and have no
  // family. Two pieces of scenery never meet.
  if (a.dynamic() || b.dynamic()) return true;
  if (first.trigger || second.trigger) {
    return first.motion == Motion::kKinematic || second.motion == Motion::kKinematic;
  }
  return first.motion == Motion::kKinematic && second.motion == Motion::kKinematic &&
         first.layer == second.layer && !first.family && !second.family;
}

Proxy::Setup Proxy::WantedSetup() const {
  const Object& object = collider_.object();
  Setup setup{.shape = collider_.shape.Scaled(object.scale()),
              .trigger = collider_.trigger,
              .layer = object.layer(),
              .family = collider_.family};
  if (!rigidBody_ || !rigidBody_->active()) return setup;
  setup.motion = rigidBody_->kinematic ? Motion::kKinematic : Motion::kDynamic;
  // Mass, constraints and the rest below stay at their defaults here, so changing them on a
  // kinematic body causes no rebuild.
  if (rigidBody_->kinematic) return setup;
  setup.continuous = rigidBody_->continuous;
  setup.constraints = rigidBody_->constraints;
  setup.mass = rigidBody_->mass;
  setup.inertiaScale = rigidBody_->inertiaScale;
  return setup;
}

// Leaving the world and joining it again drops the pairs that the old setup allowed.
void Proxy::Rebuild(const Setup& setup) {
  if (shape_) world_.removeRigidBody(&body_);
  setup_ = setup;
  shape_ = MakeShape(setup.shape);
  shapeRotation_ = ShapeRotation(setup.shape);
  body_.setCollisionShape(shape_.get());
  // This must come before the flags are set: setMassProps marks a body of zero mass as static, and
  // setCollisionFlags then replaces that mark for a kinematic one.
  SetMass();

  int flags = setup.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (setup.motion == Motion::kScenery) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (setup.motion == Motion::kKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_.setCollisionFlags(flags);
  body_.forceActivationState(setup.motion == Motion::kScenery ? ISLAND_SLEEPING
                                                              : DISABLE_DEACTIVATION);
  body_.setCcdMotionThreshold(setup.continuous ? InnerRadius(setup.shape) / 2 : 0);
  body_.setCcdSweptSphereRadius(InnerRadius(setup.shape) * 0.9F);
  Place(collider_.object().pose());
  world_.addRigidBody(&body_, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void Proxy::SetMass() {
  btVector3 inertia(0, 0, 0);
  if (dynamic()) shape_->calculateLocalInertia(setup_.mass * setup_.inertiaScale, inertia);
  // A thin limb would otherwise whirl about its length at the slightest push.
  inertia.setMax(btVector3(1, 1, 1) * (inertia[inertia.maxAxis()] / 2));
  // Bullet reads zero inertia as an axis that cannot turn. The floor above comes first: (4, 1, 4)
  // becomes (4, 2, 4), and freezing x then gives (0, 2, 4). The other way round, the frozen x
  // would be raised to 2 again.
  inertia *= ToBullet(FreeAxes(setup_.constraints, freeze::kRotationX));
  body_.setMassProps(setup_.mass, inertia);
  body_.setLinearFactor(ToBullet(FreeAxes(setup_.constraints, freeze::kPositionX)));
}

void Proxy::Place(const Pose& pose) {
  placed_ = pose;
  body_.setCenterOfMassTransform(
      btTransform(ToBullet(pose.rotation * shapeRotation_),
                  ToBullet(pose.position + pose.rotation * setup_.shape.center)));
}

void Proxy::CopyIn(float seconds) {
  if (!rigidBody_) rigidBody_ = collider_.object().Get<RigidBody>();
  if (const Setup wanted = WantedSetup(); !shape_ || wanted != setup_) Rebuild(wanted);
  body_.setFriction(collider_.friction);
  body_.setRestitution(collider_.bounciness);

  if (dynamic()) {
    CopyInDynamic(seconds);
  } else if (setup_.motion == Motion::kKinematic) {
    CopyInKinematic();
  } else if (const Pose pose = collider_.object().pose();
             pose.position != placed_.position || pose.rotation != placed_.rotation) {
    Place(pose);
    // Bullet skips sleeping scenery when it refreshes bounding boxes, so the box is updated here,
    // or pairs and rays would still find it in the old place.
    world_.updateSingleAabb(&body_);
  }
}

void Proxy::CopyInDynamic(float seconds) {
  RigidBody& source = *rigidBody_;
  // Placing comes first, since it also refreshes the world inertia tensor that the torque goes
  // through below.
  Place(source.current_);
  const Quat frame = source.current_.rotation * shapeRotation_;
  const Vec3 spin = source.angularVelocity_ + FromBullet(body_.getInvInertiaTensorWorld() *
                                                         ToBullet(source.torque_ * seconds));
  // Frozen axes belong to the body's own frame, so the spin is turned into it, cleared there and
  // turned back for Bullet.
  const Vec3 ownSpin =
      glm::conjugate(frame) * spin * FreeAxes(setup_.constraints, freeze::kRotationX);
  source.impactVelocity_ = (source.velocity_ + source.force_ * (seconds / setup_.mass)) *
                           FreeAxes(setup_.constraints, freeze::kPositionX);
  body_.setLinearVelocity(ToBullet(source.impactVelocity_));
  body_.setAngularVelocity(ToBullet(AtMost(frame * ownSpin, kFastestSpin)));
  body_.setDamping(source.drag, source.angularDrag);
}

void Proxy::CopyInKinematic() {
  RigidBody& source = *rigidBody_;
  Place(source.current_);
  const Vec3 arm = source.current_.rotation * setup_.shape.center;
  // Bullet wants the velocity at the shape's centre, not at the object's origin: a centre 0.5 from
  // the spin axis, at 2 radians a second, adds 1 unit a second.
  body_.setLinearVelocity(ToBullet(source.trackedVelocity_ + glm::cross(source.trackedSpin_, arm)));
  body_.setAngularVelocity(ToBullet(source.trackedSpin_));
  source.velocity_ = source.angularVelocity_ = source.impactVelocity_ = Vec3(0);
}

void Proxy::CopyOut() {
  if (!dynamic()) return;
  RigidBody& target = *rigidBody_;
  const btTransform& transform = body_.getWorldTransform();
  // The shape's own turn is undone first, because the offset back to the object's origin is turned
  // by the result. Normalizing keeps rounding errors from growing step by step.
  const Quat rotation =
      glm::normalize(FromBullet(transform.getRotation()) * glm::conjugate(shapeRotation_));
  target.previous_ = target.current_;
  target.current_ = {FromBullet(transform.getOrigin()) - rotation * setup_.shape.center, rotation};
  target.velocity_ = FromBullet(body_.getLinearVelocity());
  target.angularVelocity_ = FromBullet(body_.getAngularVelocity());
}

}  // namespace rimguard
