#include "content/scenes/level_type_scenes.h"

#include "content/characters/character.h"
#include "content/effects/effects.h"
#include "content/models/model.h"
#include "content/panels/tutorial_guide.h"
#include "content/props/ball.h"
#include "content/scenes/launch_framing.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/play_framing.h"
#include "content/scenes/rivals.h"
#include "content/scenes/scene_props.h"
#include "content/scenes/serial_marks.h"
#include "game/opponents/alley_oop_dunker.h"
#include "game/opponents/ball_machine_controller.h"
#include "game/opponents/boss_controller_v1.h"
#include "game/opponents/boss_controller_v2.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/opponents/halloween_shooter_controller.h"
#include "game/opponents/serial_shooter_controller.h"
#include "game/opponents/trampoline_player_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kTrampolineSpot{5.6F, 0.1F, 0.25F};
constexpr Vec3 kBallMachineSpot{4.5F, 0.1F, -0.25F};
// Within reach of all three shooters: in front of the one behind it, and where the two beside it
// turn to.
constexpr Vec3 kBallCartSpot{4.1F, 0.1F, -0.2F};
// Four to a layer, and room for any count the level asks of it.
constexpr int kCartBalls = 12;
constexpr float kCartBallScale = 2;
constexpr float kOverHisHead = 2.3F;
// The passer throws from the near sideline, off to the side of the run, where he hides none of it.
constexpr Vec3 kAlleyOopPasserSpot{9, kStandingY, 3.2F};
constexpr float kAlleyOopPasserYaw = 170;
constexpr Vec3 kThrowerSpot{4.5F, kStandingY, -0.25F};
// The player look in costume for the season.
constexpr int kHalloweenLook = 36;
constexpr int kHalloweenBalls = 25;
// More than the machine is ever asked to launch.
constexpr int kRackedBalls = 8;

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
  BuildPasser(world, kAlleyOopPasserSpot, kAlleyOopPasserYaw);
}

void BuildTrambolineScene(World& world) {
  GameController& level = BuildLevelScene(world);
  AddQueue(level, {-1, kStandingY, -0.25F});
  AddRivals<TrampolinePlayerController>(level, Carries::kRight, "trampoline");
  Object& trampoline = world.Create("Trampoline");
  trampoline.SetPosition(kTrampolineSpot);
  ShowModel(trampoline, "props/trampoline");
  AddLaunchFraming(world);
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
    Object& racked = BuildBallOnShelf(world, controller.balls).object();
    racked.SetParent(*controller.balls);
    const float along = 0.9F + 0.66F * static_cast<float>(i);
    racked.SetLocalPosition({0, 1.38F + along * 0.0815F, -along});
  }
}

void BuildBossScene(World& world) {
  GameController& level = BuildLevelScene(world);
  level.isBoss = true;
  AddQueue(level);
  level.ballStand = BuildLevelBallStand;
  for (int code = 0; code < GameController::bossCount; ++code) {
    level.singleBosses.emplace_back([code](World& at) -> Object& {
      auto& boss = BuildRival<BossControllerv2>(at, {.graph = "turns", .cast = "boss"});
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
  AddSerialShooterMarks(queue);
  // From the level's own pose the shooters stand in depth on one line of sight; from higher up
  // and further round towards the middle of the court each shows apart from the others, with the
  // hoop they shoot at still in the picture.
  AddPlayFraming(level, {.belowFeet = 0.16F,
                         .beside = 0.3F,
                         .across = true,
                         .shift = {-3, 10, 3},
                         .holdAspect = 1,
                         .rivalsStandStill = true});
  for (int look = 0; look < RivalLookCount(world); ++look) {
    level.enemyTypes.push_back(
        Rival<SerialShooterController>({.look = look, .ball = Carries::kLeft, .graph = "cart"}));
  }
  Object& cart = world.Create("Ball Holder");
  cart.SetPosition(kBallCartSpot);
  ShowModel(cart, "props/ballCart");
  queue.ballHolder = cart.AddChild("Balls");
  for (int i = 0; i < kCartBalls; ++i) {
    Object& ball = BuildBallOnShelf(world, queue.ballHolder).object();
    ball.SetParent(*queue.ballHolder);
    ball.SetLocalScale(kCartBallScale);
    // Two by two, in layers of four.
    const int layer = i / 4;
    const int row = (i / 2) % 2;
    ball.SetLocalPosition({0.23F * static_cast<float>(i % 2 * 2 - 1),
                           0.58F + 0.44F * static_cast<float>(layer),
                           0.23F * static_cast<float>(row * 2 - 1)});
  }
}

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
