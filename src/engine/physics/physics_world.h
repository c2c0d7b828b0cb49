#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/scene/system.h"

namespace rimguard {

class ContactReporter;
class RigidBody;
class Simulation;

inline constexpr Vec3 kGravity{0, -9.81F, 0};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
};

// Steps every Collider, RigidBody and Joint of the world; the first of them installs it.
//
// After each step it reports contacts to the components on both colliders' objects: exits first,
// then the rest, oldest colliders first. Two colliders whose layers allow it meet when one is a
// dynamic body, when one is a trigger and one a body, or when both are kinematic bodies of one
// layer and no family (two balls in flight).
class PhysicsWorld final : public System {
 public:
  // Until SetLayers, everything touches everything.
  explicit PhysicsWorld(World& world);
  PhysicsWorld(World& world, const LayerMatrix& layers);
  ~PhysicsWorld() override;

  // Before any collider is stepped.
  void SetLayers(const LayerMatrix& layers);

  // The first collider, triggers included, between two points as of the last step. Bit n of
  // `layerMask` stands for layer n. A collider that contains `from` is not hit.
  std::optional<RayHit> Raycast(Vec3 from, Vec3 to, std::uint32_t layerMask = ~0U) const;

  void Step(float seconds) override;
  void AfterSteps() override;
  void BeforeDrawing() override;

 private:
  void FollowObjects();
  void ShowBodies(float fraction);

  World& world_;
  std::unique_ptr<Simulation> simulation_;
  std::unique_ptr<ContactReporter> reporter_;
  // Scratch: the dynamic bodies, each with its depth in the tree.
  std::vector<std::pair<int, RigidBody*>> dynamic_;
};

}  // namespace rimguard
