/*
 * Runs a Bullet world for the scene's components and reports what touched and what a ray hits.
 * Step copies the colliders in through their proxies, adds the joints as constraints, runs Bullet
 * once, then drops the constraints and copies the results out. Bullet calls back into this code to
 * filter pairs and rays and to combine bounces. Those callbacks find the Proxy through the body's
 * user pointer, so a body without one must not join the world. Touches and Raycast read what the
 * last Step left.
 */
#include "engine/physics/bullet/simulation.h"

#include "engine/physics/bullet/convert.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

constexpr int kSolverIterations = 32;
// Solids this close count as touching, so that a resting contact does not flicker.
constexpr float kTouchingGap = 0.01F;

// Bullet's default pools hold 4096 of each, some megabytes more than a court needs.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

const Proxy& ProxyOf(const btBroadphaseProxy* handle) {
  return Proxy::Of(*static_cast<const btCollisionObject*>(handle->m_clientObject));
}

std::optional<Touch> TouchOf(const btPersistentManifold& manifold) {
  const Proxy& a = Proxy::Of(*manifold.getBody0());
  const Proxy& b = Proxy::Of(*manifold.getBody1());
  const bool trigger = a.trigger() || b.trigger();
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // A trigger must overlap, while solids may be up to 0.01 apart: a gap of 0.006 counts between
    // solids but not with a trigger. A wider gap still counts if the solver pushed at this point.
    // The first point that passes stands for the whole manifold.
    if (point.getDistance() > (trigger ? 0 : kTouchingGap) && point.getAppliedImpulse() <= 0) {
      continue;
    }
    const Vec3 at = FromBullet(point.getPositionWorldOnB());
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    // Bullet's normal points from body B to body A. Swapping the pair to put the lower id first
    // must therefore negate it, and either way it points from the second collider to the first.
    if (a.id() < b.id())
      return Touch{{a.id(), b.id()}, a.collider(), b.collider(), trigger, at, normal};
    return Touch{{b.id(), a.id()}, b.collider(), a.collider(), trigger, at, -normal};
  }
  return std::nullopt;
}

btScalar CombinedBounce(const btCollisionObject* a, const btCollisionObject* b) {
  const Collider& first = Proxy::Of(*a).collider();
  const Collider& second = Proxy::Of(*b).collider();
  if (first.bounceCombine == Collider::Combine::kAverage ||
      second.bounceCombine == Collider::Combine::kAverage) {
    return (first.bounciness + second.bounciness) / 2;
  }
  return first.bounciness * second.bounciness;
}

class LayerRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  LayerRay(Vec3 from, Vec3 to, std::uint32_t layerMask)
      : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layerMask_(layerMask) {}

  bool needsCollision(btBroadphaseProxy* handle) const override {
    // A mask of 5, binary 101, lets through layers 0 and 2. Nothing else is checked, so triggers
    // are hit as well.
    return (layerMask_ >> ProxyOf(handle).layer() & 1U) != 0;
  }

 private:
  std::uint32_t layerMask_;
};

}  // namespace

Simulation::Simulation() : configuration_(SmallPools()) {
  dynamics_.setGravity(ToBullet(kGravity));
  dynamics_.setForceUpdateAllAabbs(false);
  dynamics_.getPairCache()->setOverlapFilterCallback(this);
  dynamics_.getSolverInfo().m_numIterations = kSolverIterations;
  dynamics_.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  dynamics_.getSolverInfo().m_restitutionVelocityThreshold = 1;
  // This is a global of Bullet's, shared by every Bullet world in the program.
  gCalculateCombinedRestitutionCallback = CombinedBounce;
  // Kinematic pairs are wanted here, for their contacts.
  dispatcher_.setDispatcherFlags(dispatcher_.getDispatcherFlags() |
                                 btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return Proxy::MayMeet(ProxyOf(a), ProxyOf(b), layers);
}

void Simulation::Step(World& world, float seconds) {
  // All colliders are copied in before any joint is added, because EndOn reads the bodies' poses
  // and AddJoint their masses.
  world.ForEach<Collider>([&](Collider& collider) { CopyIn(collider, seconds); });
  world.ForEach<Joint>([&](const Joint& joint) { AddJoint(joint, seconds); });

  btContactSolverInfo& solving = dynamics_.getSolverInfo();
  solving.m_erp = solving.m_erp2 = ErrorReduction(seconds);
  // With no substeps allowed, Bullet takes one step of exactly this length.
  dynamics_.stepSimulation(seconds, 0);

  // The world holds plain pointers to the joints, so it must let go of them before the deque is
  // cleared.
  for (JointConstraint& joint : joints_) dynamics_.removeConstraint(&joint);
  joints_.clear();
  world.ForEach<Collider>([](const Collider& collider) { collider.proxy_->CopyOut(); });
}

void Simulation::CopyIn(Collider& collider, float seconds) {
  if (!collider.proxy_) collider.proxy_ = std::make_unique<Proxy>(dynamics_, collider, nextId_++);
  collider.proxy_->CopyIn(seconds);
}

void Simulation::AddJoint(const Joint& joint, float seconds) {
  if (!joint.body) return;
  const JointConstraint::End holder = EndOn(joint.object(), joint.anchor);
  const JointConstraint::End held = EndOn(joint.body->object(), joint.bodyAnchor);
  if (holder.body.getInvMass() == 0 && held.body.getInvMass() == 0) return;
  // Growing a deque at its end leaves its elements in place, so the pointers that Bullet holds
  // stay good.
  dynamics_.addConstraint(&joints_.emplace_back(joint, holder, held, seconds));
}

JointConstraint::End Simulation::EndOn(const Object& object, Vec3 anchor) {
  const auto* body = object.Get<RigidBody>();
  const auto* collider = object.Get<Collider>();
  const bool simulated = body != nullptr && collider != nullptr && collider->proxy_;
  const Pose pose = simulated ? body->simulatedPose() : object.pose();
  return {simulated ? collider->proxy_->body() : immovable_, pose,
          pose.position + pose.rotation * (anchor * object.scale())};
}

std::vector<Touch> Simulation::Touches() const {
  std::vector<Touch> touches;
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    if (const auto touch = TouchOf(*dispatcher_.getManifoldByIndexInternal(i))) {
      touches.push_back(*touch);
    }
  }
  return touches;
}

std::optional<RayHit> Simulation::Raycast(Vec3 from, Vec3 to, std::uint32_t layerMask) const {
  // Bullet normalizes the ray's direction, and a ray of no length has none.
  if (from == to) return std::nullopt;
  LayerRay ray(from, to, layerMask);
  dynamics_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return std::nullopt;
  return RayHit{Proxy::Of(*ray.m_collisionObject).collider(), FromBullet(ray.m_hitPointWorld),
                FromBullet(ray.m_hitNormalWorld)};
}

}  // namespace rimguard
