// A scene of its own for the flick-shot prototype: the street court, one hoop at its middle, and a
// ball to flick at it from the far end.
#include "content/scenes/flick_shot_scene.h"
#include "content/props/ball.h"
#include "content/scenes/court_scene.h"
#include "content/ui/panel.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/common/layers.h"
#include "game/level/court_scene.h"
#include "game/level/hoop.h"
#include "game/modes/flick_shot.h"

namespace rimguard {
namespace {

constexpr Vec3 kRim{0, 5.45F, 0};
constexpr Vec3 kZoneSize{0.8F, 0.25F, 0.8F};
constexpr float kZoneGap = 0.45F;
constexpr Vec3 kCameraSpot{0, 3.4F, -18.5F};

// A half court of its own, long enough for the flick, painted with a key and an arc.
Mesh Floor() {
  // The slab's top lies at y = 0 and runs from z = -21 to 9. The key and the line rise 0.02 and
  // 0.025 above it, since faces at the same height would flicker.
  MeshBuilder builder;
  builder.Cuboid({18, 0.2F, 30}).Move({0, -0.1F, -6}).Paint(Rgb(0x7fd6c4));
  builder.Cuboid({4.9F, 0.02F, 5.8F}).Move({0, 0.01F, -2.9F}).Paint(Rgb(0xf6d98a));
  // Half a ring, pressed to a fifth of its height so that it lies like paint.
  builder.Torus(6.7F, 0.07F, 48, 4, 180).Rotate(0, -90, 0).Scale({1, 0.2F, 1}).Paint(kWhite);
  builder.Cuboid({18, 0.03F, 0.14F}).Move({0, 0.01F, -20.9F}).Paint(kWhite);
  return builder.Take();
}

void AddHoop(World& world, CourtScene& court) {
  Hoop& hoop = court.hoops.Show(world, 1);
  hoop.baskets[1].object->Hide();
  Object& basket = *hoop.baskets[0].object;
  // BuildHoop places its baskets for a court along x. The one left in sight is moved to the middle
  // and turned to face -z, where the camera stands.
  basket.SetPose({kRim, Yaw(180)});
  // The drop plus the gap comes to 0 for UC, which lies at the rim's height of 5.45, and to 0.9
  // for DC, at 4.55. A ball falling through the hoop thus meets UC first.
  for (const auto& [name, drop] : {std::pair("UC", -kZoneGap), std::pair("DC", kZoneGap)}) {
    Object& zone = world.Create(name, kRim - Vec3(0, drop + kZoneGap, 0));
    zone.Add<Collider>(Shape::Box(kZoneSize)).trigger = true;
    zone.SetLayer(layer::kBall);
  }
}

ShootAI& AddBall(World& world) {
  Object& parent = world.Create("Ball Parent");
  BallController& ball = BuildBall(world);
  ball.object().SetParent(parent);
  ball.Drop();
  // Set again after Drop, so that the ball ends under its parent even if letting go detaches it.
  ball.object().SetParent(parent);
  auto& shoot = ball.object().Add<ShootAI>();
  shoot._ball = ball.rb;
  shoot._ballParent = parent;
  return shoot;
}

void AddInterface(World& world, ShootAI& shoot) {
  Object& canvas = world.Create("Canvas");
  AddScreenCanvas(canvas);
  const Panel hud = AddPanel(canvas, "flickShotPanel", Backdrop::kNone);
  hud.root.node().Show();
  auto& ui = hud.root.node().Add<UiManager>();
  ui.scoreText =
      hud.body.Label("Points : 0", At(anchor::kTop, {0, -120}, {700, 110}), Lettering(84));
  ui.slider =
      hud.body.ProgressBar(At(anchor::kTop, {0, -230}, {640, 60}), hue::kOrange).Get<Image>();
  shoot.UiM = ui;

  // The group starts hidden and is handed to `shoot`, whose replay the button calls.
  const Widget over = hud.body.Group(At({0, 0}, {900, 600})).Hidden();
  const Widget card = over.Dialog("GAME OVER", {860, 520}, hue::kRed);
  card.PushButton({"PLAY AGAIN"}, At({0, -60}, {600, 170}), Bind("replay", shoot, &ShootAI::replay))
      .Pulsing();
  shoot.gameover = over;
}

void BuildFlickShotScene(World& world) {
  CourtScene court = BuildCourtScene(world);
  // The walls are laid for a court along x: the back one, solid from x = 0.5 to -2.5, would stand
  // across the hoop at x = 0.
  court.walls->Hide();
  // This floor is only drawn; the collider underfoot is the ground from BuildCourtScene.
  world.Create("Floor").Add<MeshRenderer>(
      world.Shared<MeshCache>().Get("flick/floor", [] { return Share(Floor); }),
      Material{.gloss = 0.25F, .rim = 0});
  AddHoop(world, court);
  // Ahead of the ball, whose first turn already moves it.
  Object& eye = world.Create("Main Camera", kCameraSpot);
  eye.SetRotation(Euler(8, 0, 0));
  eye.Add<Camera>();
  auto& camera = eye.Add<CameraManager>();
  ShootAI& shoot = AddBall(world);
  shoot.IsTimed = true;
  camera.ball = shoot.object();
  // Read after AddHoop, which puts up the hoop that shown() gives; basket 0 is the one it leaves
  // in sight.
  camera.basket = court.hoops.shown()->baskets[0].object;
  AddInterface(world, shoot);
}

}  // namespace

void AddFlickShotScene(World& world) { world.AddScene({"FlickShot", BuildFlickShotScene}); }

}  // namespace rimguard
