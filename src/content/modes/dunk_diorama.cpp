// The dunk offer's miniature: a round of court with a hoop, the player and what the move needs.
#include "content/characters/character.h"
#include "content/models/model.h"
#include "content/modes/mode_diorama.h"
#include "content/modes/mode_props.h"
#include "content/props/ball.h"
#include "content/props/hoop.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_cache.h"
#include "game/common/layers.h"

namespace rimguard {
namespace {

// The height of the court's surface within the diorama, on which the figures, the car and the
// seesaw stand.
constexpr float kFloorY = -0.15F;
constexpr float kFigureScale = 0.42F;
// The hoop is placed by this point and not by its foot, so it lies 1.65 above the floor.
constexpr Vec3 kRim{-0.75F, 1.5F, -4.95F};
constexpr float kHoopScale = 0.3F;
constexpr Vec3 kPlayerStart{1.95F, kFloorY, -5.19F};
// Like the car and the seesaw, between the player's start at x = 1.95 and the rim at x = -0.75.
constexpr Vec3 kOpponentSpot{0.3F, kFloorY, -5.05F};
constexpr Vec3 kCarSpot{0.3F, kFloorY, -5.5F};
constexpr Vec3 kSeeSawSpot{0.45F, kFloorY, -5};
// 0.05 lower than the floor that the others stand on.
constexpr Vec3 kAnimalSpot{-0.8F, -0.2F, -5};
constexpr float kPropScale = 0.22F;
constexpr float kBallScale = 0.84F;
// Inside the free-throw line of the small court.
constexpr Vec3 kShooterSpot{1.05F, kFloorY, -5.05F};

Mesh CourtDisc() {
  MeshBuilder builder;
  builder.Cylinder(3.1F, 0.12F, 48).Move({0, -0.06F, 0}).Paint(Rgb(0xF2C27E));
  // Wider than the court by 0.06 and set 0.04 lower, so it shows as a border round the edge.
  builder.Cylinder(3.16F, 0.1F, 48).Move({0, -0.1F, 0}).Paint(Rgb(0x3D6FD9));
  // The spot and the line below are raised by a few thousandths, because faces at exactly the
  // court's height would flicker against it.
  builder.Cylinder(1.05F, 0.005F, 40).Move({-1.6F, 0.002F, 0}).Paint(Rgb(0xE36B4A));
  builder.Cuboid({0.04F, 0.01F, 6}).Move({0.9F, 0.004F, 0}).Paint(kWhite);
  return builder.Take();
}

Object& AddFloor(Object& root) {
  Object& floor = root.AddChild("Floor", {0.3F, kFloorY, -5.1F});
  // One fixed key, so both miniatures share a single court mesh.
  floor.Add<MeshRenderer>(
      root.world().Shared<MeshCache>().Get("diorama/court", [] { return Share(CourtDisc); }),
      Material{.gloss = 0.3F, .rim = 0});
  return floor;
}

void Place(Object& child, Object& root, Vec3 position, float yaw, float scale) {
  // The child's earlier pose does not matter, as the next lines replace it. Position, yaw and
  // scale are all relative to the parent, so the diorama can stand anywhere in the world.
  child.SetParent(root, Object::Keep::kLocalPose);
  child.SetLocalPose({position, Yaw(yaw)});
  child.SetLocalScale(scale);
}

// The miniature's ball, with a trail as slight as the ball is small.
BallController& AddBall(World& world, Object& hand, Vec3 inHand) {
  BallController& ball = BuildBall(world);
  ball.HoldIn(hand, inHand, kBallScale);
  if (auto* trail = ball.object().Get<TrailRenderer>()) {
    // The trail's widths and the speed it starts at do not follow the ball's scale, so each is
    // reduced by the same ratio. With the speed left alone, the slower movements of a miniature
    // might draw no trail.
    constexpr float kShrink = kBallScale / BallController::kWorldScale;
    trail->ribbon.startWidth *= kShrink;
    trail->ribbon.endWidth *= kShrink;
    trail->minSpeed *= kShrink;
  }
  return ball;
}

Camera& AddCamera(Object& root) {
  Object& object = root.AddChild("Camera", {0.15F, 1.05F, -1.75F});
  object.SetLocalRotation(Euler(5, 180, 0));
  auto& camera = object.Add<Camera>();
  // Sees only the preview layer, which is why both builders end by putting their whole tree on it.
  camera.layerMask = LayerBit(layer::kRewardPreview);
  camera.fitsShorterSide = true;
  camera.fieldOfView = 50;
  camera.offscreen = true;
  // Draws into a square texture of its own and not to the screen.
  camera.target = std::make_shared<RenderTexture>(RenderTexture{.size = {720, 720}});
  // Enough for the whole floor, whose far edge at z = -8.26 is about 6.5 behind the camera's z of
  // -1.75.
  camera.shadowDistance = 12;
  camera.atmosphere = Atmosphere{.skyTop = Rgb(0x4AA8FF),
                                 .skyHorizon = Rgb(0xFFE3B8),
                                 .sunDirection = {0.5F, -0.8F, 0.4F},
                                 .sunStrength = 0.8F,
                                 .fogDensity = 0};
  return camera;
}

// The court, the hoop and the camera that both miniatures share.
Object& BuildStage(World& world, std::string name) {
  // Everything else hangs from this root, so the spots above are offsets from kDioramaSpot and not
  // world positions.
  Object& root = world.Create(std::move(name), kDioramaSpot);
  AddFloor(root);
  Object& hoop = BuildHoopModel(world, 1);
  Place(hoop, root, kRim, 90, kHoopScale);
  return root;
}

}  // namespace

ShootAnimation& BuildShootDiorama(World& world) {
  const World::Construction construction(world);
  Object& root = BuildStage(world, "Shot Diorama");
  auto& animation = root.Add<ShootAnimation>();
  // The scale goes to the builder and again to Place, which overwrites the object's scale; the two
  // must agree.
  CharacterRig& player = BuildCharacter(world, {.graph = "rival", .scale = kFigureScale});
  Place(player.object(), root, kShooterSpot, -90, kFigureScale);
  animation.player = player;
  // The hand and the grip go together: the left palm here, and the right one in the dunk.
  animation.ball = AddBall(world, *player.leftHand, BallController::kInLeftPalm);
  animation.camera = AddCamera(root);
  // Comes last, since objects added later would keep their own layer and be missing from the
  // picture.
  root.SetLayerOfTree(layer::kRewardPreview);
  return animation;
}

DunkAnimation& BuildDunkDiorama(World& world) {
  const World::Construction construction(world);
  Object& root = BuildStage(world, "Dunk Diorama");

  auto& animation = root.Add<DunkAnimation>();
  CharacterRig& player = BuildCharacter(world, {.graph = "dunker", .scale = kFigureScale});
  Place(player.object(), root, kPlayerStart, -90, kFigureScale);
  animation.player = player;
  animation.ball = AddBall(world, *player.rightHand, BallController::kInPalm);

  // A parent of their own lets the animation handle the opponents as a group. It has no offset, so
  // the spots still count from the root.
  Object& opponents = root.AddChild("Opponents");
  CharacterRig& opponent =
      BuildCharacter(world, {.cast = "rival", .look = 2, .graph = "helper", .scale = kFigureScale});
  // Turned the opposite way to the player, so that the two face each other.
  Place(opponent.object(), opponents, kOpponentSpot, 90, kFigureScale);
  animation.opponent = opponent;
  animation.opponentGroup = opponents;

  // The car, the seesaw and the animal are built along with the opponent whatever the move, and
  // the animation gets a reference to each.
  DunkCar& car = BuildDunkCar(world, false);
  Place(car.object(), root, kCarSpot, 90, kPropScale);
  animation.Car = car;
  SeeSawProp& seeSaw = BuildSeeSaw(world);
  Place(seeSaw.object(), root, kSeeSawSpot, 90, kPropScale);
  animation.SeeSaw = seeSaw;
  Critter& animal = BuildAnimal(world);
  // A tenth larger than the other props: 0.22 * 1.1 = 0.242.
  Place(animal.object(), root, kAnimalSpot, 90, kPropScale * 1.1F);
  animation.BovandirObject = animal;

  animation.camera = AddCamera(root);
  root.SetLayerOfTree(layer::kRewardPreview);
  return animation;
}

}  // namespace rimguard
