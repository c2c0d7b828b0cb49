#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rimguard {

class Proxy;

// A solid in its object's space. It scales with the object; a radius takes the largest scale.
struct Shape {
  enum class Kind { kBox, kSphere, kCapsule };

  static Shape Box(Vec3 size, Vec3 center = Vec3(0));
  static Shape Sphere(float radius, Vec3 center = Vec3(0));
  // `from` and `to` are the centres of its two round ends.
  static Shape Capsule(float radius, Vec3 from, Vec3 to);

  Shape Scaled(Vec3 scale) const;
  bool operator==(const Shape&) const = default;

  Kind kind = Kind::kSphere;
  Vec3 center{0};
  // A box's half size, or the way from a capsule's centre to one end.
  Vec3 extent{0};
  float radius = 0;
};

// Makes its object touchable. With a RigidBody on the same object it is that body's shape; without
// one it is scenery, of which an object may have several. A body above it in the tree does not own
// it. Every field, and the object's layer, may change at any time.
class Collider final : public Component {
 public:
  explicit Collider(Shape solid = Shape::Sphere(0.5F));
  ~Collider() override;

  Shape shape;
  // A trigger stops nothing. It and the body that enters it both get OnTriggerEnter.
  bool trigger = false;
  enum class Combine { kMultiply, kAverage };

  // Each is multiplied by the other collider's. Scenery keeps the defaults, so the body decides.
  float friction = 1;
  float bounciness = 1;
  // A collider that averages its bounciness with the other's gets the average of the two, whatever
  // the other asks for.
  Combine bounceCombine = Combine::kMultiply;
  // Colliders of one family never touch each other: the parts of one character.
  Ref<Object> family;

 private:
  friend class Simulation;

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Proxy> proxy_;
};

}  // namespace rimguard
