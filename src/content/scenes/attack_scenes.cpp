#include "content/characters/character.h"
#include "content/models/model.h"
#include "content/modes/mode_props.h"
#include "content/panels/shared_pieces.h"
#include "content/props/ball.h"
#include "content/scenes/launch_framing.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/level_type_scenes.h"
#include "content/scenes/play_framing.h"
#include "content/scenes/scene_props.h"
#include "game/common/layers.h"
#include "game/level/player_controller.h"
#include "game/opponents/ball_rack.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/dunker_target_controller.h"

// The scenes in which the player attacks the hoop that a defender guards.
namespace rimguard {
namespace {

// Where the player attacks, he starts up the court facing the hoop, and the camera keeps to the
// usual side.
const LevelSceneDef kAttackingSide{.playerPosition = {7, kStandingY, -0.25F},
                                   .playerYaw = 90,
                                   .cameraRotation = {2, 180, 0},
                                   .cameraOffset = {-12, 3, 3.3F}};
// Where he shoots, the camera stands low and close behind his right shoulder and looks up past him
// at the hoop, so that he fills the lower part of the picture and the hoop and its defender the
// upper; the hoop stays on the left, as the swipe expects.
constexpr Vec3 kOverTheShoulderRotation{-5, 126, 0};
constexpr Vec3 kOverTheShoulderOffset{-3.7F, 1.2F, -3.3F};
constexpr float kDunkerStartX = 8.5F;
constexpr float kRingScale = 1.6F;
constexpr float kHintAbove = 0.9F;
// Generous, as a finger would want it.
constexpr float kRingReach = 0.55F;
constexpr Vec3 kShotRackSpot{5.6F, 0.1F, -1.5F};
constexpr int kShotRackBalls = 12;
// Narrower than 9:16, where the play would stand under a wide band of sky.
constexpr float kTallAspect = 0.55F;
constexpr int kBallsATier = 6;
constexpr float kRackBallScale = 3;

// Shows the hand that draws the shot over the empty court while the player holds a ball: at once
// before his first shot, and after that whenever he waits a while.
class ShotHint final : public GameComponent {
 public:
  static constexpr float kHesitationSeconds = 2.5F;

  Ref<Object> hand;

 private:
  void OnUpdate() override {
    const PlayerController& player = *level().player;
    const bool ready = player.ballInHand && !player.isShooting && level().canDraw;
    shot_ = shot_ || player.isShooting;
    waited_ = ready ? waited_ + clock().delta() : 0;
    hand->SetShown(ready && (!shot_ || waited_ > kHesitationSeconds));
  }

  bool shot_ = false;
  float waited_ = 0;
};

void AddShotHint(ButtonHandler& hub) {
  const Widget panel(*hub.panels().gamePlayPanel);
  const Widget area = panel.Group(Stretched());
  auto& hint = area.node().Add<ShotHint>();
  hint.hand = AddSwipeHint(area, At(anchor::kBottom, {-200, 420}, {360, 340}), 1, true).node();
}

// The defender under the hoop faces the player, who attacks it.
void AddDefenders(GameController& level) {
  for (int look = 0; look < RivalLookCount(level.world()); ++look) {
    level.enemyTypes.emplace_back([look](World& at) -> Object& {
      Object& blocker =
          BuildRival<BlockerController>(at, {.look = look, .graph = "defender"}).object();
      blocker.SetRotation(Yaw(-90));
      return blocker;
    });
  }
}

// The ring the player leaps into; a trigger that he can enter.
DunkerTargetController& BuildJumpRing(World& world) {
  Object& ring = world.Create("Jump Here");
  ring.SetLayer(layer::kPickup);
  ring.SetLocalScale(kRingScale);
  MeshRenderer& frame = ShowModel(ring, "props/jumpRing");
  ring.Add<Collider>(Shape::Sphere(kRingReach)).trigger = true;
  auto& target = ring.Add<DunkerTargetController>();
  target.frame = frame;
  target.ring = ShowModel(ring.AddChild("Glow"), "props/jumpRingGlow");
  target.hint = ring.AddChild("Hint", {0, kHintAbove, 0});
  ShowModel(*target.hint, "props/jumpHint");
  return target;
}

}  // namespace

void BuildShotScene(World& world) {
  LevelSceneDef def = kAttackingSide;
  def.cameraRotation = kOverTheShoulderRotation;
  def.cameraOffset = kOverTheShoulderOffset;
  def.addToPanels = AddShotHint;
  GameController& level = BuildLevelScene(world, def);
  AddQueue(level, {12, kStandingY, -0.75F});
  AddDefenders(level);
  PlayerController& player = *level.player;
  player.inGameShooterAnimator = CharacterGraph(world, "shooter");
  Object& rack = world.Create("Ball Holder");
  rack.SetPose({kShotRackSpot, Yaw(90)});
  ShowModel(rack, "props/ballStand");
  rack.SetLocalScale(kStandScale);
  player.ballHolder = rack.AddChild("Row", {0, kOnTheRails, 0});
  for (int i = 0; i < kShotRackBalls; ++i) {
    Object& ball = BuildBallOnShelf(world, player.ballHolder).object();
    ball.SetParent(*player.ballHolder);
    ball.SetLocalScale(kRackBallScale);
    const int onTier = i / kBallsATier;
    const auto tier = static_cast<float>(onTier);
    const auto place = static_cast<float>(i % kBallsATier);
    ball.SetLocalPosition({0, 0.06F * place + 0.6F * tier, 0.7F * place + 0.35F * tier});
  }
  AddLaunchFraming(world);
  AddPlayFraming(level, {.belowFeet = 0.1F, .tallAspect = kTallAspect, .tallCloser = 0.7F});
}

void BuildDunkScene(World& world) {
  LevelSceneDef def = kAttackingSide;
  def.playerPosition.x = kDunkerStartX;
  GameController& level = BuildLevelScene(world, def);
  AddQueue(level, {12, kStandingY, -0.25F});
  AddDefenders(level);
  PasserController& passer = BuildPasser(world, {13.25F, kStandingY, -5.7F}, 340);
  passer.ballStandTemplate = BuildBallStand;
  passer.JumpHereTarget = BuildJumpRing;
  AddPlayFraming(level, {.belowFeet = 0.16F,
                         .holdAspect = 1,
                         .tallAspect = kTallAspect,
                         .tallCloser = 0.7F,
                         .tallShift = {-6, 0, -4}});
}

}  // namespace rimguard
