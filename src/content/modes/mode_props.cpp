/*
 * Assembles the bonus modes' props from world objects, models and components, and hands back the
 * part that game code drives. Where a component has references, such as the car's passer or the
 * see-saw's plank, the builder fills them before returning. The human figures all come through one
 * helper, which fixes their animation graph, and the animal on the crate is the plain one moved
 * into place.
 */
#include "content/modes/mode_props.h"
#include "content/characters/character.h"
#include "content/models/model.h"
#include "content/props/ball.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/common/layers.h"
#include "game/level/game_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kBlockerSpot{-10.2F, kStandingY, -0.25F};
// The car stands across the lane; the passer on its roof faces the player.
constexpr float kCarYaw = 90;
constexpr Vec3 kOnRoof{0, 1.78F, -0.2F};
// The see-saw's middle, and its plank's pivot above it.
constexpr Vec3 kSeeSawSpot{-7.7F, 0, -0.25F};
constexpr float kPivotHeight = 0.85F;
constexpr Vec3 kAnimalSpot{-11.6F, 1.8F, -0.25F};
constexpr float kPropScale = 1.2F;

// `solid` only chooses the character's role, kOpponent or kFigure; the cast, look and graph are
// the same either way.
CharacterRig& BuildHelper(World& world, std::string_view cast, int look, bool solid = true) {
  return BuildCharacter(
      world, {.role = solid ? CharacterDef::Role::kOpponent : CharacterDef::Role::kFigure,
              .cast = std::string(cast),
              .look = look,
              .graph = "helper"});
}

}  // namespace

CharacterRig& BuildDunkBlocker(World& world) {
  CharacterRig& rig = BuildHelper(world, "rival", 2);
  rig.object().SetPose({kBlockerSpot, Yaw(90)});
  return rig;
}

CharacterRig& BuildGroundPasser(World& world) { return BuildHelper(world, "passer", 0); }

DunkCar& BuildDunkCar(World& world, bool solid) {
  Object& object = world.Create("Car");
  object.SetRotation(Yaw(kCarYaw));
  Object& body = object.AddChild("Body");
  body.SetLocalScale(kPropScale);
  ShowModel(body, "modes/car", {.gloss = 0.6F, .rim = 0.3F});
  auto& car = object.Add<DunkCar>();
  CharacterRig& passer = BuildHelper(world, "passer", 1, solid);
  passer.object().SetParent(object, Object::Keep::kLocalPose);
  // No rotation of its own: the passer takes the car's yaw of 90 from the parent.
  passer.object().SetLocalPose({kOnRoof * kPropScale, kNoRotation});
  car.passer = passer;
  return car;
}

SeeSawProp& BuildSeeSaw(World& world) {
  Object& object = world.Create("See-Saw", kSeeSawSpot);
  object.SetRotation(Yaw(90));
  ShowModel(object, "modes/seesawBase");
  // The plank's origin is the pivot, so turning this object tilts it about a point 0.85 above the
  // ground while the base stays still.
  Object& plank = object.AddChild("Plank", {0, kPivotHeight, 0});
  ShowModel(plank, "modes/seesawPlank");
  auto& seeSaw = object.Add<SeeSawProp>();
  seeSaw.plank = plank;
  return seeSaw;
}

Critter& BuildSeeSawAnimal(World& world) {
  // The crate stands on the floor, 0.3 further out than the animal: x is -11.9 against -11.6.
  Object& crate = world.Create("Crate", {kAnimalSpot.x - 0.3F, 0, kAnimalSpot.z});
  ShowModel(crate, "modes/crate");
  Critter& animal = BuildAnimal(world);
  animal.object().SetPose({kAnimalSpot, Yaw(90)});
  return animal;
}

Critter& BuildAnimal(World& world) {
  Object& object = world.Create("Bull");
  Object& body = object.AddChild("Body");
  ShowModel(body, "modes/bull", {.gloss = 0.25F, .rim = 0.4F});
  auto& critter = object.Add<Critter>();
  critter.body = body;
  return critter;
}

BallRack& BuildBallStand(World& world) {
  Object& object = world.Create("Ball Stand");
  MeshRenderer& frame = ShowModel(object.AddChild("Frame"), "modes/ballStand", {.gloss = 0.5F});
  object.AddChild("Base");
  auto& stand = object.Add<BallRack>();
  stand.frame = frame;
  stand.row = object.AddChild("Rack", {0, 3.1F, -1.2F});
  // The row is captured by value, because the stand keeps this function and may call it after the
  // builder has returned.
  stand.rackedBall = [row = stand.row](World& at) -> Object& {
    Object& ball = BuildBallOnShelf(at, row).object();
    ball.SetLocalScale(BallController::kWorldScale * 2.5F);
    return ball;
  };
  // The row has to be set by now, since it is both what the function captured and the parent of
  // this first ball.
  stand.rackedBall.SpawnUnder(*stand.row);
  return stand;
}

Object& BuildFlyingGem(World& world) {
  Object& object = world.Create("Gem");
  // On the balls' layer, so whatever picks objects by layer takes the gem for a ball.
  object.SetLayer(layer::kBall);
  object.SetLocalScale(1.6F);
  ShowModel(object, "modes/gem", {.gloss = 0.9F, .rim = 0.6F, .emission = Rgb(0x0b3a44)});
  auto& collider = object.Add<Collider>(Shape::Sphere(0.12F));
  collider.bounciness = 0.5F;
  object.Add<RigidBody>();
  return object;
}

}  // namespace rimguard
