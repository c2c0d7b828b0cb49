#include "content/characters/character_physics.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/characters/skeleton.h"
#include "content/characters/soft_landing.h"
#include "game/common/layers.h"
#include "game/common/tags.h"

namespace rimguard {
namespace {

// Slim, so that a defender who only brushes past does not foul.
constexpr Vec3 kBoxSize{0.6F, 1.8F, 0.5F};
constexpr Vec3 kBoxCenter{0, 0.9F, 0.05F};

Shape Down(float radius, float from, float to) {
  return Shape::Capsule(radius, {0, -from, 0}, {0, -to, 0});
}

// The middle and the right side, in the skeleton's order. With the left they weigh 53.6 kg, with
// which a full leap takes the hips to a height of 7.7. The legs' motors are slow, or they would
// kick.
std::array<LimbDef, bone::kLeftUpperArm> Limbs() {
  using Hinge = Joint::Hinge;
  const Shape shoe = Shape::Box({0.19F, 0.14F, 0.38F}, {0, -0.07F, 0.06F});
  return {{
      {.shape = Shape::Sphere(0.17F), .mass = 11, .twist = Euler(CharacterRig::kUprightHips)},
      {.shape = Down(0.18F, -0.24F, -0.12F), .mass = 12, .torque = 400, .limit = 38},
      {.shape = Shape::Sphere(0.25F, {0, 0.23F, 0}), .mass = 3, .torque = 120, .limit = 45},
      {.shape = Down(0.075F, 0.02F, 0.3F), .mass = 2, .torque = 200, .speed = 17},
      {.shape = Down(0.07F, 0.02F, 0.28F), .mass = 1.5F, .torque = 140, .hinge = Hinge{-145, 0}},
      {.shape = Down(0.11F, 0.09F, 0.17F), .mass = 1, .torque = 60, .limit = 160},
      {.shape = Down(0.1F, 0.04F, 0.3F), .mass = 4, .torque = 450, .speed = 4, .limit = 88},
      {.shape = Down(0.07F, 0.02F, 0.29F),
       .mass = 3,
       .torque = 450,
       .speed = 6,
       .hinge = Hinge{0, 130}},
      {.shape = shoe, .mass = 2.3F, .torque = 200, .speed = 5, .limit = 60},
  }};
}

// Knocked out, he ends up spread-eagled and a little lopsided.
constexpr std::array<Vec3, bone::kCount> kSprawl = {{
    {0, 0, 0},
    {-8, 0, 0},
    {0, 30, 0},  // Trunk.
    {0, 0, 115},
    {-25, 0, 0},
    {0, 0, 0},
    {-5, 0, 22},
    {25, 0, 0},
    {35, 0, 0},  // Right.
    {0, 0, -70},
    {-15, 0, 0},
    {0, 0, 0},
    {-20, 0, -26},
    {60, 0, 0},
    {35, 0, 0},  // Left.
}};

void AddLimbs(CharacterRig& rig) {
  const auto limbs = Limbs();
  for (int index = 0; index < bone::kCount; ++index) {
    LimbDef def = limbs[std::min(index, TwinOf(index))];
    def.bone = rig.animator->bones[index];
    def.sprawl = Euler(kSprawl[index]);
    def.parent = kSkeleton[index].parent;
    rig.limbColliders.emplace_back(rig.ragdoll->AddLimb(def).object().Get<Collider>());
  }
  const std::vector<Ref<RigidBody>>& bodies = rig.ragdoll->muscles();
  // Or a landing would bury his shoes in the floor.
  bodies[bone::kFoot]->continuous = bodies[bone::kLeftFoot]->continuous = true;
  rig.hips = bodies[bone::kHips];
  rig.chest = bodies[bone::kChest];
  rig.headBody = bodies[bone::kHead];
  rig.leftHandBody = bodies[bone::kLeftHand];
  rig.rightUpperArm = bodies[bone::kUpperArm];
  rig.rightForearm = bodies[bone::kForearm];
  rig.rightHandBody = bodies[bone::kHand];
  rig.lift = rig.chest->object().Add<ConstantForce>();
}

void AddPhysics(CharacterRig& rig, int limbLayer, std::string_view limbTag) {
  Object& root = rig.object();
  Object& limbs = root.AddChild("Ragdoll");
  limbs.SetLayer(limbLayer);
  limbs.tag = limbTag;
  rig.ragdoll = limbs.Add<Ragdoll>();
  rig.ragdoll->model = rig.model;
  AddLimbs(rig);
  limbs.tag = {};

  root.Add<RigidBody>().kinematic = true;
  rig.box = root.Add<Collider>(Shape::Box(kBoxSize, kBoxCenter));
  rig.box->family = limbs;
  rig.box->friction = 0;
}

}  // namespace

void AddPlayerPhysics(CharacterRig& rig) {
  AddPhysics(rig, layer::kPlayer, tag::kPlayer);
  rig.box->SetEnabled(false);
  rig.ragdoll->pinWeight = 0;
  rig.hips->constraints = freeze::kPositionZ | freeze::kRotation;
  rig.lift->force = CharacterRig::kStandingLift;
  rig.object().Add<SoftLanding>().rig = rig;
}

void AddOpponentPhysics(CharacterRig& rig) {
  AddPhysics(rig, layer::kStandingOpponent, {});
  rig.object().SetLayer(layer::kOpponentBox);
  // Or his arms would shove the defender aside before his box had heard of it.
  rig.ragdoll->solidWhileKinematic = false;
  rig.ragdoll->Stiffen();
}

}  // namespace rimguard
