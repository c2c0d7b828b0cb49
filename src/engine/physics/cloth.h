#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace rimguard {

// A tube of diamond netting that hangs from a ring round its object's origin, in the object's
// space.
struct NetDef {
  float topRadius = 0.5F;
  float bottomRadius = 0.28F;
  float depth = 0.85F;
  int strands = 12;
  int rows = 5;
  float cordRadius = 0.018F;
  Color color = kWhite;
  // The colour of the lowest row.
  Color hemColor = kWhite;
};

// A net that swings and is pushed aside, and pushes nothing back. It draws itself, as one mesh.
// While disabled it hangs still.
class Cloth final : public Component {
 public:
  NetDef net;
  // The spheres and capsules that push it, triggers too. Empty and inactive ones are passed over.
  std::vector<Ref<Collider>> colliders;

  // How far the knot that has strayed most is from where it hangs at rest.
  float displacement() const;

 private:
  // In the object's space.
  struct Knot {
    Vec3 position{0};
    Vec3 previous{0};
    Vec3 rest{0};
  };

  struct Cord {
    int upper = 0;
    int lower = 0;
    float length = 0;
  };

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void Weave();
  std::vector<Shape> NearbyShapes() const;
  void Swing(float seconds);
  void Tighten();
  void PushOutOf(const Shape& shape);
  void Rest();
  void Draw();

  // Row by row; the first row is tied to the ring.
  std::vector<Knot> knots_;
  std::vector<Cord> cords_;
  Ref<MeshRenderer> renderer_;
  float lastSeconds_ = 0;
  // It costs nothing once it has been left alone for a while.
  float awakeSeconds_ = 0;
};

}  // namespace rimguard
