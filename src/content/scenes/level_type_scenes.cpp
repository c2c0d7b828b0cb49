#include "content/scenes/level_type_scenes.h"

#include "content/characters/character.h"
#include "content/models/model.h"
#include "content/props/ball.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/rivals.h"
#include "game/opponents/alley_oop_dunker.h"
#include "game/opponents/passer_controller.h"
#include "game/opponents/trampoline_player_controller.h"

namespace rimguard {
namespace {

constexpr Vec3 kTrampolineSpot{5.6F, 0.1F, 0.25F};

template <class Kind>
void AddRivals(GameController& level, Carries ball) {
  for (int look = 0; look < RivalLookCount(level.world()); ++look) {
    level.enemyTypes.push_back(Rival<Kind>({look, ball}));
  }
}

PasserController& BuildPasser(World& world, Vec3 position, float yaw) {
  CharacterRig& rig = BuildCharacter(world, {.cast = "passer", .graph = "rival"});
  rig.object().SetPose({position, Yaw(yaw)});
  auto& passer = rig.object().Add<PasserController>();
  passer.rig = rig;
  passer.ballObject = [](World& at) -> BallController& { return BuildBall(at); };
  return passer;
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

// Not yet dressed.
void BuildBallMachineScene(World& world) { BuildLevelScene(world); }
void BuildBossScene(World& world) { BuildLevelScene(world); }
void BuildSerialShotScene(World& world) { BuildLevelScene(world); }
void BuildShotScene(World& world) { BuildLevelScene(world); }
void BuildDunkScene(World& world) { BuildLevelScene(world); }
void BuildHalloweenScene(World& world) { BuildLevelScene(world); }

}  // namespace rimguard
