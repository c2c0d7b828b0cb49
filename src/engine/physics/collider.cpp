/*
 * Builds shapes, scales them, and drops a collider's proxy when the collider is disabled.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/bullet/proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace rimguard {

Shape Shape::Box(Vec3 size, Vec3 center) { return {Kind::kBox, center, size / 2.0F, 0}; }

Shape Shape::Sphere(float radius, Vec3 center) { return {Kind::kSphere, center, Vec3(0), radius}; }

Shape Shape::Capsule(float radius, Vec3 from, Vec3 to) {
  return {Kind::kCapsule, (from + to) / 2.0F, (to - from) / 2.0F, radius};
}

Shape Shape::Scaled(Vec3 scale) const {
  // A box's half size must stay positive when mirrored, but a capsule's extent is a direction:
  // scale (-2, 1, 1) turns extent (1, 0, 0) into (2, 0, 0) for a box and (-2, 0, 0) for a capsule.
  const Vec3 size = glm::abs(scale);
  return {kind, center * scale, extent * (kind == Kind::kBox ? size : scale),
          radius * std::max({size.x, size.y, size.z})};
}

Collider::Collider(Shape solid) : shape(solid) {}

Collider::~Collider() = default;

void Collider::OnEnable() { world().Shared<PhysicsWorld>(); }

void Collider::OnDisable() { proxy_.reset(); }

}  // namespace rimguard
