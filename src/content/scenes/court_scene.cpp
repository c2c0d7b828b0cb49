/*
 * Lays the ground and the walls of a court, and returns them in a CourtScene with the functions
 * that make the rest. The environment, fans, hoops, stickers, mascots and cheerleaders are not
 * built here: each has a function that takes a number and builds that variant. Whatever a variant
 * needs on this court beyond its plain model, such as a pose or a controller, is therefore added
 * inside its function.
 */
#include "content/scenes/court_scene.h"

#include "content/characters/character.h"
#include "content/courts/court.h"
#include "content/courts/fans.h"
#include "content/effects/effects.h"
#include "content/props/hoop.h"
#include "content/props/sticker.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_cache.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/court_props.h"
#include "game/level/game_controller.h"

namespace rimguard {
namespace {

constexpr float kFloorY = 0.1F;
// Thick enough that no limb gets through in one step.
constexpr float kWallThickness = 3;
constexpr float kWallDepth = 5;

void BuildGround(World& world) {
  Object& ground = world.Create("Ground", {0, kFloorY, 0});
  ground.tag = tag::kGround;
  // Sunk by half its height of 4, the box has its top face at the object's own height, 0.1.
  ground.Add<Collider>(Shape::Box({200, 4, 200}, {0, -2, 0}));
  ground.Add<GroundController>().landingDust = BuildLandingDust;
}

// A sheet whose length runs along its own y, and whose solid side is its own +x.
Object& AddWall(Object& walls, Vec3 center, float length, float roll) {
  Object& wall = walls.AddChild("Wall", center);
  wall.SetLocalRotation(Euler(0, 0, roll));
  // The length lives in the scale, over a collider and a sheet that are both 1 long, so scaling
  // the wall stretches the two together.
  wall.SetLocalScale({1, length, 1});
  // Moved out by half its thickness, so that the inner face stays on `center` however thick the
  // wall is.
  wall.Add<Collider>(Shape::Box({kWallThickness, 1, kWallDepth}, {kWallThickness / 2, 0, 0}));

  const MeshPtr sheet = walls.world().Shared<MeshCache>().Get("wall", [] {
    return Share([] {
      MeshBuilder builder;
      builder.Cuboid({0.05F, 1, kWallDepth});
      return builder.Take();
    });
  });
  auto& controller = wall.Add<WallController>();
  controller.meshRenderer =
      wall.Add<MeshRenderer>(sheet, Material{.color = Rgb(0x9BE8FF), .opacity = 0, .unlit = true});
  return wall;
}

// The end wall stands right behind the backboard, unless the level moves it out. The ceiling is
// in two lengths, and the second then stretches after it.
void AddWalls(CourtScene& court, World& world) {
  constexpr float kBackX = 0.5F;
  constexpr float kEndX = 14.6F;
  constexpr float kHeight = 13;
  constexpr float kSplitX = 10.45F;
  Object& walls = world.Create("Walls");
  walls.SetLayer(layer::kWall);
  // The roll turns the solid side outwards: 180 points it to -x for the back wall, 90 upwards for
  // the ceiling, and 0 leaves it at +x for the end wall.
  AddWall(walls, {kBackX, kHeight / 2, 0}, kHeight, 180);
  // The two lengths meet at kSplitX: 9.95 from 0.5 to 10.45, then 4.15 on to 14.6.
  AddWall(walls, {(kBackX + kSplitX) / 2, kHeight, 0}, kSplitX - kBackX, 90);
  court.ceiling = AddWall(walls, {(kSplitX + kEndX) / 2, kHeight, 0}, kEndX - kSplitX, 90);
  court.endWall = AddWall(walls, {kEndX, kHeight / 2, 0}, kHeight, 0);
  court.walls = walls;
}

Object& BuildCourtWithSky(World& world, int index) {
  // Set along with the court, so that a change of court changes the sky too.
  world.Shared<Atmosphere>() = CourtAtmosphere(index);
  return BuildCourt(world, index);
}

Hoop& BuildLiveHoop(World& world, int code) {
  Hoop& hoop = BuildHoop(world, code);
  for (const Basket& basket : hoop.baskets) basket.rim->Add<RimController>();
  return hoop;
}

CharacterRig& BuildCourtsideCheerleader(World& world, int place) {
  CharacterRig& rig = BuildCheerleader(world, place);
  const float x = 5 + 1.7F * static_cast<float>(place);
  rig.object().SetPose({{x, kStandingY, -8}, Yaw(15)});
  rig.animator->SetTrigger("Dance1");
  return rig;
}

// The number goes unused, but the function must take one to serve as a variant.
CharacterRig& BuildCourtsideMascot(World& world, int /*code*/) {
  CharacterRig& rig = BuildMascot(world);
  rig.object().SetPose({{2.5F, kStandingY, -7}, Yaw(30)});
  return rig;
}

}  // namespace

CourtScene BuildCourtScene(World& world) {
  CourtScene court;
  BuildGround(world);
  AddWalls(court, world);
  court.environments.variants = BuildCourtWithSky;
  court.fans.variants = BuildFanStand;
  court.hoops.variants = BuildLiveHoop;
  court.stickers.variants = BuildSticker;
  court.mascots.variants = BuildCourtsideMascot;
  court.cheerleader = BuildCourtsideCheerleader;
  court.upgradeEfffect = BuildUpgradeSparkle;
  return court;
}

}  // namespace rimguard
