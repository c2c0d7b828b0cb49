#include "content/scenes/level_type_scenes.h"

#include "content/characters/character.h"
#include "content/effects/effects.h"
#include "content/models/model.h"
#include "content/panels/tutorial_guide.h"
#include "content/props/ball.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/rivals.h"
#include "game/common/layers.h"
#include "game/level/player_controller.h"
#include "game/opponents/alley_oop_dunker.h"
#include "game/opponents/ball_machine_controller.h"
#include "game/opponents/ball_rack.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/boss_controller_v1.h"
#include "game/opponents/boss_controller_v2.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/dunker_target_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/opponents/halloween_shooter_controller.h"
#include "game/opponents/passer_controller.h"
#include "game/opponents/serial_shooter_controller.h"
#include "game/opponents/trampoline_player_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kTrampolineSpot{5.6F, 0.1F, 0.25F};
constexpr Vec3 kBallMachineSpot{4.5F, 0.1F, -0.25F};
// The stand's rails, and the scale at which the level places it.
constexpr float kOnTheRails = 1.75F;
constexpr float kStandScale = 0.65F;
constexpr Vec3 kBallCartSpot{3.95F, 0.1F, -0.2F};
// Four to a layer, and room for any count the level asks of it.
constexpr int kCartBalls = 12;
constexpr float kCartBallScale = 2;
// Where the player attacks, he starts up the court facing the hoop, and the camera keeps to the
// usual side.
const LevelSceneDef kAttackingSide{.playerPosition = {7, kStandingY, -0.25F},
                                   .playerYaw = 90,
                                   .cameraRotation = {12, 180, 0},
                                   .cameraOffset = {-13, 3.6F, 3.3F}};
constexpr float kOverHisHead = 2.3F;
constexpr Vec3 kThrowerSpot{4.5F, kStandingY, -0.25F};
// The player look in costume for the season.
constexpr int kHalloweenLook = 36;
constexpr int kHalloweenBalls = 25;
constexpr float kDunkerStartX = 8.5F;
constexpr float kRingScale = 1.6F;
// Generous, as a finger would want it.
constexpr float kRingReach = 0.55F;
constexpr Vec3 kShotRackSpot{5.6F, 0.1F, -1.5F};
constexpr int kShotRackBalls = 12;
constexpr int kBallsATier = 6;
constexpr float kRackBallScale = 3;
// More than the machine is ever asked to launch.
constexpr int kRackedBalls = 8;

template <class Kind>
void AddRivals(GameController& level, Carries ball) {
  for (int look = 0; look < RivalLookCount(level.world()); ++look) {
    level.enemyTypes.push_back(Rival<Kind>({look, ball}));
  }
}

PasserController& BuildPasser(World& world, Vec3 position, float yaw) {
  CharacterRig& rig = BuildCharacter(world, {.cast = "passer", .graph = "passer"});
  rig.object().SetPose({position, Yaw(yaw)});
  auto& passer = rig.object().Add<PasserController>();
  passer.rig = rig;
  passer.ballObject = [](World& at) -> BallController& { return BuildBall(at); };
  return passer;
}

Object& BuildBallStand(World& world) {
  Object& stand = world.Create("Ball Stand");
  ShowModel(stand, "props/ballStand");
  auto& rack = stand.Add<BallRack>();
  rack.row = stand.AddChild("Row", {0, kOnTheRails, 0});
  rack.rackedBall = [](World& at) -> Object& {
    Object& ball = BuildBall(at).object();
    ball.SetLocalScale(BallController::kWorldScale / kStandScale);
    return ball;
  };
  rack.rackedBall.SpawnUnder(*rack.row);
  return stand;
}

// Over his head, facing the camera's side of the court.
void AddHealthBar(BossControllerv1& boss) {
  Object& bar = boss.object().AddChild("Health Bar", {0, kOverHisHead, 0});
  bar.SetLocalRotation(Yaw(-90));
  ShowModel(bar, "props/healthBar");
  Object& fill = bar.AddChild("Fill", {-0.6F, 0, 0.01F});
  ShowModel(fill, "props/healthFill");
  boss.healthBar = bar;
  boss.healthFill = fill;
}

}  // namespace

void BuildAlleyOopScene(World& world) {
  GameController& level = BuildLevelScene(world);
  AddQueue(level);
  AddRivals<AlleyOopDunker>(level, Carries::kNothing);
  BuildPasser(world, {11.25F, kStandingY, 5.7F}, 225);
}

void BuildTrambolineScene(World& world) {
  GameController& level = BuildLevelScene(world);
  AddQueue(level, {-1, kStandingY, -0.25F});
  AddRivals<TrampolinePlayerController>(level, Carries::kRight);
  Object& trampoline = world.Create("Trampoline");
  trampoline.SetPosition(kTrampolineSpot);
  ShowModel(trampoline, "props/trampoline");
}

void BuildBallMachineScene(World& world) {
  BuildLevelScene(world);
  Object& machine = world.Create("Ball Machine");
  machine.SetPose({kBallMachineSpot, Yaw(90)});
  ShowModel(machine, "props/ballMachine");
  auto& controller = machine.Add<BallMachineController>();
  controller.ball = [](World& at) -> BallController& { return BuildBall(at); };
  controller.launchPoint = machine.AddChild("Launch Point", {0, 1.65F, 0.6F});
  controller.intake = machine.AddChild("Intake", {0, 1.3F, -0.4F});
  controller.pushPoint = machine.AddChild("Push Point", {0, 1.7F, 0.95F});
  controller.balls = machine.AddChild("Rack");
  for (int i = 0; i < kRackedBalls; ++i) {
    Object& racked = BuildBall(world).object();
    racked.SetParent(*controller.balls);
    const float along = 0.9F + 0.66F * static_cast<float>(i);
    racked.SetLocalPosition({0, 1.38F + along * 0.0815F, -along});
  }
}

void BuildBossScene(World& world) {
  GameController& level = BuildLevelScene(world);
  level.isBoss = true;
  AddQueue(level);
  level.ballStand = BuildBallStand;
  for (int code = 0; code < GameController::bossCount; ++code) {
    level.singleBosses.emplace_back([code](World& at) -> Object& {
      auto& boss = BuildRival<BossControllerv2>(at, {.cast = "boss"});
      boss.rig->outfit->SetCharacter(code);
      boss.ballTemplate = [](World& in) -> BallController& { return BuildBall(in); };
      return boss.object();
    });
    // The boss with health, then his two kinds of companion.
    level.enemyTypes.emplace_back([code](World& at) -> Object& {
      auto& boss = BuildRival<BossControllerv1>(at, {.ball = Carries::kRight, .cast = "boss"});
      boss.rig->outfit->SetCharacter(code);
      AddHealthBar(boss);
      boss.hitEffect = BuildBossHit;
      return boss.object();
    });
    for (int look = 0; look < 2; ++look) {
      level.enemyTypes.push_back(Rival<DunkerController>({.look = look, .ball = Carries::kRight}));
    }
  }
}

void BuildSerialShotScene(World& world) {
  GameController& level = BuildLevelScene(world);
  EnemiesController& queue = AddQueue(level);
  queue.fixedSpots = {
      {4.7F, 0.09672403F, 0.85F}, {4.7F, 0.09672403F, -1.25F}, {3.1F, 0.09672403F, -0.25F}};
  for (int look = 0; look < RivalLookCount(world); ++look) {
    level.enemyTypes.push_back(
        Rival<SerialShooterController>({.look = look, .ball = Carries::kLeft, .graph = "serial"}));
  }
  Object& cart = world.Create("Ball Holder");
  cart.SetPosition(kBallCartSpot);
  ShowModel(cart, "props/ballCart");
  queue.ballHolder = cart.AddChild("Balls");
  for (int i = 0; i < kCartBalls; ++i) {
    Object& ball = BuildBall(world).object();
    ball.SetParent(*queue.ballHolder);
    ball.SetLocalScale(kCartBallScale);
    ball.SetLocalPosition({0.23F * static_cast<float>(i % 2 * 2 - 1),
                           0.58F + 0.44F * static_cast<float>(i / 4),
                           0.23F * static_cast<float>((i / 2) % 2 * 2 - 1)});
  }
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

void BuildShotScene(World& world) {
  GameController& level = BuildLevelScene(world, kAttackingSide);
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
    Object& ball = BuildBall(world).object();
    ball.SetParent(*player.ballHolder);
    ball.SetLocalScale(kRackBallScale);
    const auto tier = static_cast<float>(i / kBallsATier);
    const auto place = static_cast<float>(i % kBallsATier);
    ball.SetLocalPosition({0, 0.06F * place + 0.6F * tier, 0.7F * place + 0.35F * tier});
  }
}

// The ring the player leaps into; a trigger that he can enter.
DunkerTargetController& BuildJumpRing(World& world) {
  Object& ring = world.Create("Jump Here");
  ring.SetLayer(layer::kPickup);
  ring.SetLocalScale(kRingScale);
  ShowModel(ring, "props/jumpRing");
  ring.Add<Collider>(Shape::Sphere(kRingReach)).trigger = true;
  auto& target = ring.Add<DunkerTargetController>();
  target.ring = ring.AddChild("Glow");
  ShowModel(*target.ring, "props/jumpRingGlow");
  return target;
}

void BuildDunkScene(World& world) {
  LevelSceneDef def = kAttackingSide;
  def.playerPosition.x = kDunkerStartX;
  GameController& level = BuildLevelScene(world, def);
  AddQueue(level, {12, kStandingY, -0.25F});
  AddDefenders(level);
  PasserController& passer = BuildPasser(world, {13.25F, kStandingY, -5.7F}, 340);
  passer.ballStandTemplate = [](World& at) -> BallRack& {
    return *BuildBallStand(at).Get<BallRack>();
  };
  passer.JumpHereTarget = BuildJumpRing;
}

// Not yet dressed.
// The first level: a short line, and a lesson in the swipe on a frozen frame after each commit.
void BuildTutorialScene(World& world) {
  Ref<TutorialController> guide;
  GameController& level = BuildLevelScene(
      world, {.addToPanels = [&guide](ButtonHandler& hub) { guide = AddTutorialGuide(hub); }});
  EnemiesController& queue = AddQueue(level);
  for (int look = 0; look < RivalLookCount(world); ++look) {
    level.enemyTypes.push_back(Rival<DunkerController>({look, Carries::kRight}));
  }
  queue.tutorialGuide = guide;
}

// Outside the level order: the thrower plays it, with no line and no fouls.
void BuildHalloweenScene(World& world) {
  BuildLevelScene(world);
  CharacterRig& rig = BuildCharacter(
      world, {.role = CharacterDef::Role::kFigure, .cast = "boss", .graph = "thrower"});
  rig.outfit->SetCharacter(kHalloweenLook);
  rig.object().SetPose({kThrowerSpot, Yaw(90)});
  auto& thrower = rig.object().Add<HalloweenShooterController>();
  thrower.rig = rig;
  thrower.ballSample = [](World& at) -> BallController& { return BuildBall(at); };
  thrower.ball = BuildBall(world);
  thrower.ball->HoldIn(*rig.rightHand);
  thrower.repetitionCount = kHalloweenBalls - 1;
}

}  // namespace rimguard
