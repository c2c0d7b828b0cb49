#include "content/scenes/scenes.h"

#include "content/scenes/play_framing.h"

#include "content/scenes/aid_scenes.h"
#include "content/scenes/flick_shot_scene.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/level_type_scenes.h"
#include "content/scenes/rivals.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "game/common/layers.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/shooter_controller.h"
#include "game/shell/ad_controller.h"
#include "game/shell/ad_revenue_reporter.h"
#include "game/shell/push_notification_manager.h"
#include "game/shop/creative_controller.h"

namespace rimguard {
namespace {

LayerMatrix Layers() {
  using namespace layer;
  LayerMatrix matrix;
  matrix.Allow(kCourt, {kBall, kPlayer, kStandingOpponent, kFallenOpponent});
  matrix.Allow(kPlayer, {kBall, kStandingOpponent, kOpponentBox, kWall, kPickup});
  matrix.Allow(kBall, {kBall});
  matrix.Allow(kRewardPreview, {kRewardPreview});
  return matrix;
}

// Props are plain or shiny, and so are the walls and bars that fade; characters are skinned and
// shiny, and a patterned ball is textured and shiny.
MeshLooks DrawnLooks() {
  return {{{},
           {.shiny = true},
           {.skinned = true, .shiny = true},
           {.textured = true, .shiny = true},
           {.seeThrough = true},
           {.shiny = true, .seeThrough = true}}};
}

// Loaded once, so it holds what there must be only one of.
void BuildLoaderScene(World& world) {
  Object& process = world.Create("Process");
  process.KeepAcrossScenes();
  process.Add<AdController>();
  process.Add<PushNotificationManager>();
  process.Add<AdRevenueReporter>();
  world.LoadScene(static_cast<int>(Scene::kNormal));
}

void BuildNormalScene(World& world) {
  GameController& level = BuildLevelScene(world);
  AddQueue(level);
  // The play stands on the lower part of the picture, with the sky above it for the leaps, and the
  // hoop clear of the counters.
  AddPlayFraming(level, {.belowFeet = 0.12F, .holdAspect = 1});
  for (int look = 0; look < RivalLookCount(world); ++look) {
    // Two in three dunk.
    level.enemyTypes.push_back(look % 3 == 2 ? Rival<ShooterController>({look, Carries::kLeft})
                                             : Rival<DunkerController>({look, Carries::kRight}));
  }
}

// Where trailers are recorded: a court outside the level order, in one outfit.
void BuildCreativeScene(World& world) {
  GameController& level = BuildLevelScene(world, {.passLevel = false});
  AddQueue(level);
  for (int look = 0; look < RivalLookCount(world); ++look) {
    level.enemyTypes.push_back(Rival<DunkerController>({look, Carries::kRight}));
  }
  world.Create("Creative").Add<CreativeController>();
}

// By build index.
constexpr std::array<void (*)(World&), kSceneNames.size()> kBuilders = {
    BuildLoaderScene,      BuildNormalScene,     BuildAlleyOopScene, BuildTrambolineScene,
    BuildBallMachineScene, BuildBossScene,       BuildTutorialScene, BuildHalloweenScene,
    BuildDunkScene,        BuildSerialShotScene, BuildShotScene};

}  // namespace

void AddScenes(World& world) {
  world.Shared<PhysicsWorld>().SetLayers(Layers());
  world.Shared<MeshLooks>() = DrawnLooks();
  for (std::size_t i = 0; i < kBuilders.size(); ++i) {
    world.AddScene({std::string(kSceneNames[i]), kBuilders[i]});
  }
  AddAidScenes(world);
  AddFlickShotScene(world);
  world.AddScene({"Creative", BuildCreativeScene});
}

}  // namespace rimguard
