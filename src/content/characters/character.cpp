/*
 * Assembles a character as one root object with a model below it, and returns the CharacterRig
 * that ties them together. AddModel makes the bones, grips, animator and dressed skin first, since
 * the physics and the graph that BuildCharacter adds next both reach them through the rig. The
 * cheerleader and the mascot take the same path with other definitions.
 */
#include "content/characters/character.h"

#include <vector>

#include "content/characters/character_physics.h"
#include "content/characters/dresser.h"
#include "content/characters/skeleton.h"
#include "engine/render/mesh_renderer.h"

namespace rimguard {
namespace {

std::vector<Ref<Object>> AddBones(Object& model) {
  std::vector<Ref<Object>> bones;
  for (int index = 0; index < bone::kCount; ++index) {
    const BoneDef& def = kSkeleton[index];
    // Relies on kSkeleton listing each parent before its children: the forearm, 4, finds the upper
    // arm, 3, already in the list.
    Object& parent = def.parent < 0 ? model : *bones[def.parent];
    bones.emplace_back(parent.AddChild(std::string(def.name), RestOffset(index)));
  }
  return bones;
}

// In a grip's space y runs along the fingers and z out of the palm.
Object& AddGrip(Object& hand) {
  Object& grip = hand.AddChild("grip");
  // At rest the arm hangs down with its palm to the back, so half a turn about x points y down
  // along the fingers and z backward.
  grip.SetLocalPose({{0, -0.02F, -0.045F}, Euler(180, 0, 0)});
  return grip;
}

void AddModel(CharacterRig& rig, const CharacterDef& def) {
  Object& model = rig.object().AddChild("Model");
  const std::vector<Ref<Object>> bones = AddBones(model);
  rig.model = model;
  rig.head = bones[bone::kHead];
  rig.leftHand = AddGrip(*bones[bone::kLeftHand]);
  rig.rightHand = AddGrip(*bones[bone::kHand]);
  rig.animator = model.Add<Animator>();
  rig.animator->bones = bones;

  auto& skin = model.Add<SkinnedMeshRenderer>();
  skin.Bind(bones);
  skin.material.rim = 0.5F;
  auto& dresser = model.Add<Dresser>();
  dresser.skin = skin;
  dresser.attire = {.cast = def.cast, .look = def.look};
  dresser.seenFromAfar = !def.closeUp;
  rig.outfit = dresser;
}

}  // namespace

CharacterRig& BuildCharacter(World& world, const CharacterDef& def) {
  const World::Construction construction(world);
  auto& rig = world.Create(def.cast).Add<CharacterRig>();
  AddModel(rig, def);
  if (def.role == CharacterDef::Role::kPlayer) AddPlayerPhysics(rig);
  if (def.role == CharacterDef::Role::kOpponent) AddOpponentPhysics(rig);
  rig.animator->SetGraph(CharacterGraph(world, def.graph));
  rig.object().SetLocalScale(def.scale);
  return rig;
}

CharacterRig& BuildCheerleader(World& world, int index) {
  // Wraps round: with 3 looks, index 7 gets look 1.
  const int look = index % LookCount(world, "cheerleader");
  CharacterRig& rig = BuildCharacter(
      world, {.cast = "cheerleader", .look = look, .graph = "dancer", .scale = 1.3F});
  Object& pomPoms = rig.model->AddChild("Pom-poms");
  rig.model->Get<Dresser>()->pomPoms = pomPoms;
  rig.pomPoms = {pomPoms};
  return rig;
}

CharacterRig& BuildMascot(World& world) {
  return BuildCharacter(world, {.cast = "mascot", .graph = "dancer"});
}

Vec3 TopOfHead(const CharacterRig& rig) {
  // Above the head bone, at a scale of 1.
  constexpr float kCrown = 0.37F;
  // At the default scale of 1.5 this is 0.555 above the head bone, straight up however the head
  // tilts.
  return rig.head->position() + Vec3(0, kCrown * rig.object().scale().y, 0);
}

int LookCount(World& world, std::string_view cast) {
  return world.Shared<Wardrobe>().LookCount(cast);
}

}  // namespace rimguard
