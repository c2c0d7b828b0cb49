/*
 * Adds four scenes by name, each made by its own function on top of a whole level from
 * BuildLevelScene. What a function adds is wired by hand: the controllers are added first and then
 * given the animators, balls, cameras or partners they work with.
 */
#include "content/scenes/aid_scenes.h"

#include <string>

#include "content/characters/character.h"
#include "content/effects/effects.h"
#include "content/models/model.h"
#include "content/props/ball.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/rivals.h"
#include "content/ui/theme.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/virtual_camera.h"
#include "game/common/layers.h"
#include "game/level/court_aids.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/halloween_shooter_controller.h"
#include "game/opponents/jumper_controller.h"
#include "game/opponents/tutorial_enemies_controller.h"

namespace rimguard {
namespace {

constexpr int kTutorialLine = 3;
constexpr Vec3 kJumperDrop{6, 4, -1.5F};
constexpr Vec3 kTwinSpot{4.5F, kStandingY, -0.25F};
constexpr Vec3 kFirstPortal{9, 0.1F, -0.25F};
constexpr Vec3 kSecondPortal{4, 0.1F, -0.25F};

void BuildTutorialQueueScene(World& world) {
  GameController& level = BuildLevelScene(world);
  level.enemies = world.Create("Enemies");
  level.enemies->Add<TutorialEnemiesController>();
  for (int i = 0; i < kTutorialLine; ++i) {
    // The looks are dealt in turn and start over when they run out: with two looks, the three
    // rivals would wear 0, 1 and 0. All hang under the object that carries
    // TutorialEnemiesController.
    BuildRival<DunkerController>(world,
                                 {.look = i % RivalLookCount(world), .ball = Carries::kRight})
        .object()
        .SetParent(*level.enemies);
  }
}

void BuildJumperScene(World& world) {
  BuildLevelScene(world);
  CharacterRig& rig = BuildCharacter(world, {.cast = "rival", .graph = "rival"});
  Object& jumper = rig.object();
  jumper.SetPose({kJumperDrop, Yaw(90)});
  jumper.SetLayer(layer::kFallenOpponent);
  jumper.Add<RigidBody>();
  // The capsule's ends lie 0.35 and 2.3 above the origin, and its radius of 0.35 carries it from 0
  // to 2.65, so that it rests with the origin on the floor.
  jumper.Add<Collider>(Shape::Capsule(0.35F, {0, 0.35F, 0}, {0, 2.3F, 0}));
  jumper.Add<JumperController>().animator = rig.animator;
}

void BuildTwinThrowerScene(World& world) {
  BuildLevelScene(world);
  CharacterRig& rig = BuildCharacter(world, {.cast = "rival", .graph = "thrower"});
  rig.object().SetPose({kTwinSpot, Yaw(90)});
  auto& twin = rig.object().Add<YemekFirlatma>();
  twin.rig = rig;
  // The return type is spelled out because the lambda would otherwise return a copy of the
  // controller, not the one that stands in the world.
  twin.ballSample = [](World& at) -> BallController& { return BuildBall(at); };
  twin.ball = BuildBall(world);
  twin.ball->HoldIn(*rig.rightHand);
}

PortalController& BuildPortal(World& world, Vec3 position) {
  Object& portal = world.Create("Portal");
  portal.SetPosition(position);
  portal.SetLayer(layer::kPickup);
  ShowModel(portal, "props/portal");
  // Centred 1 up with a height of 2, the box stands on the portal's origin.
  portal.Add<Collider>(Shape::Box({1.4F, 2, 0.8F}, {0, 1, 0})).trigger = true;
  auto& controller = portal.Add<PortalController>();
  ParticleSystem& sparkle = BuildConfetti(world);
  sparkle.object().SetParent(portal, Object::Keep::kLocalPose);
  controller.sparkle = sparkle;
  return controller;
}

void BuildCourtAidsScene(World& world) {
  GameController& level = BuildLevelScene(world);
  PortalController& first = BuildPortal(world, kFirstPortal);
  PortalController& second = BuildPortal(world, kSecondPortal);
  // Each portal refers to the other, so both are built before either is linked. The second is
  // linked all the same, though it starts hidden.
  first.otherPortal = second;
  second.otherPortal = first;
  second.object().Hide();

  auto& switcher = world.Create("Camera Switch").Add<SwitchCamera>();
  switcher.cameras[0] = level.cameraBrain->object().Get<Camera>();
  // Slot 0 keeps the level's own camera, so the spares begin at 1. The first stands at x = 11 and
  // each next one 3 further, all looking towards -z and tipped down 15 degrees.
  for (std::size_t i = 1; i < switcher.cameras.size(); ++i) {
    Object& spare = world.Create("Spare Camera " + std::to_string(i));
    spare.SetPose({{8 + 3 * static_cast<float>(i), 5, 10}, Euler(15, 180, 0)});
    switcher.cameras[i] = spare.Add<Camera>();
  }
  auto& drawer = level.object().AddChild("Line Drawer").Add<LineDrawer>();
  drawer.lineRenderer = drawer.object().Add<LineRenderer>();
  drawer.lineRenderer->onCanvas = true;
  drawer.lineRenderer->ribbon = {.startWidth = 24, .endWidth = 8, .startColor = kSunYellow};
}

}  // namespace

void AddAidScenes(World& world) {
  world.AddScene({"TutorialQueue", BuildTutorialQueueScene});
  world.AddScene({"Jumper", BuildJumperScene});
  world.AddScene({"TwinThrower", BuildTwinThrowerScene});
  world.AddScene({"CourtAids", BuildCourtAidsScene});
}

}  // namespace rimguard
