/*
 * Builds the part of a scene that levels share, and leaves the opponents to the caller.
 * BuildLevelScene creates the hub and the game controller, then passes the controller from helper
 * to helper, each filling in some of its fields. Later steps read what earlier ones stored: the
 * cameras follow a point on the player, and the play panels are linked only once the hub has built
 * them. The caller gets the controller back to set its own fields on, and calls AddQueue if the
 * scene needs a line of rivals.
 */
#include "content/scenes/level_scene.h"

#include "content/characters/character.h"
#include "content/effects/effects.h"
#include "content/modes/bonus_modes.h"
#include "content/panels/panels.h"
#include "content/props/pickup.h"
#include "content/scenes/court_scene.h"
#include "content/scenes/level_signs.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "game/common/layers.h"
#include "game/level/make_transparent.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_contest_controller.h"
#include "game/modes/three_point_contest_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

PlayerController& BuildPlayer(World& world, const LevelSceneDef& def) {
  CharacterRig& rig = BuildCharacter(world, {.role = CharacterDef::Role::kPlayer});
  Object& root = rig.object();
  // With the defaults he stands at x 11.5 and the yaw of -90 turns him towards lower x, where
  // AddQueue puts its first spot (4.9).
  root.SetPose({def.playerPosition, Yaw(def.playerYaw)});

  auto& player = root.Add<PlayerController>();
  player.rig = rig;
  player.CameraFollow = root.AddChild("Camera Follow");
  // Placed after the root has its pose, because the hips' position is read just once here.
  player.CameraFollow->SetPosition(player.hipsPosition());
  player.feverParticle = BuildFeverFlare;
  return player;
}

void AddCameras(GameController& level, const LevelSceneDef& def) {
  Object& main = level.world().Create("Main Camera");
  // Every layer except the two preview ones, which the main camera leaves out of the picture.
  main.Add<Camera>().layerMask =
      ~(LayerBit(layer::kRewardPreview) | LayerBit(layer::kMarketPreview));
  main.Add<MakeTransparent>().player = level.player->CameraFollow;
  level.cameraBrain = main.Add<CameraBrain>();

  auto& follower = level.world().Create("Virtual Camera").Add<VirtualCamera>();
  // The default yaw of 205 is repeated as kDefaultCameraYaw in level_signs.cpp, which turns the
  // signs to it, so change the two together.
  follower.object().SetRotation(Euler(def.cameraRotation));
  follower.follow = level.player->CameraFollow;
  follower.followOffset = def.cameraOffset;
  level.virtualCamera = follower;
}

void AddSounds(GameController& level) {
  Object& object = level.object();
  level.FaulSound = object.Add<AudioSource>(sounds::Whistle);
  level.BasketSound = object.Add<AudioSource>(sounds::Swish);
  level.BlockSound = object.Add<AudioSource>(sounds::Block);
  level.DunkSound = object.Add<AudioSource>(sounds::Dunk);
  level.CollideSound = object.Add<AudioSource>(sounds::BodyCollision);
  level.WinSound = object.Add<AudioSource>(sounds::Win);
  level.LoseSound = object.Add<AudioSource>(sounds::Lose);
  level.CelebrateSound = object.Add<AudioSource>(sounds::CrowdCheer);
  level.DisappointSound = object.Add<AudioSource>(sounds::CrowdGroan);
  level.CorrectTimingSound = object.Add<AudioSource>(sounds::GoodTiming);
}

void AddConfetti(GameController& level) {
  // Three in a row along the court, 2.75 m in z from the player's default line (-3 against -0.25).
  for (const float x : {5.0F, 10.0F, 15.0F}) {
    ParticleSystem& cannon = BuildConfetti(level.world());
    cannon.object().SetPosition({x, kStandingY, -3});
    level.confettis.emplace_back(cannon);
  }
}

// The panels that play shows and hides, as the hub has them.
void LinkPlayPanels(GameController& level, const HubPanels& hub) {
  level.gamePlayPanel = hub.gamePlayPanel;
  level.levelCompletedPanel = hub.levelCompletedPanel;
  level.startPanel = hub.startPanel;
  level.upgradePanel = hub.upgradePanel;
  Object& player = level.player->object();
  // Both contest controllers must be on the player's object by now, since each Get is dereferenced
  // at once.
  auto& contest = *player.Get<DunkContestController>();
  contest.dunkContestLevelCompletedPanel = hub.dunkContestLevelCompletedPanel;
  contest.dunkContestGameOverPanel = hub.dunkContestGameOverPanel;
  auto& threePoint = *player.Get<ThreePointContestController>();
  threePoint.threePointContestGameOverPanel = hub.threePointContestGameOverPanel;
  threePoint.pausePanel = hub.pausePanel;
  threePoint.settingsPanel = hub.settingsPanel;
}

}  // namespace

// The order matters: the hub brings the saved state up to date, and the rest read it.
GameController& BuildLevelScene(World& world, const LevelSceneDef& def) {
  Object& canvas = world.Create("Game Canvas");
  auto& hub = canvas.Add<ButtonHandler>();
  hub.passLevel = def.passLevel;
  canvas.Add<DailyTasksAndAchievementsController>();
  auto& level = world.Create("Game Controller").Add<GameController>();

  level.player = BuildPlayer(world, def);
  AddBonusModes(level);
  AddCameras(level, def);
  level.court = BuildCourtScene(world);
  // These four take the builder functions themselves, so nothing is spawned here, whereas the
  // court above is built at once.
  level.blockBurst = BuildBlockBurst;
  level.inGameItem = BuildItemPickup;
  level.keyTemplate = BuildKeyPickup;
  level.chestTemplate = BuildChestPickup;
  AddLevelSigns(level);
  AddSounds(level);
  AddConfetti(level);

  AddScreenCanvas(canvas);
  BuildPanels(canvas, hub);
  // Runs within this call, after the panels exist, so a callback may capture the caller's locals
  // by reference, as the tutorial scene does.
  if (def.addToPanels) def.addToPanels(hub);
  LinkPlayPanels(level, hub.panels());
  return level;
}

// Stores the queue in the level as well as returning it; a second call would replace both fields.
EnemiesController& AddQueue(GameController& level, Vec3 firstSpot) {
  level.enemies = level.world().Create("Enemies");
  level.queue = level.enemies->Add<EnemiesController>();
  level.queue->firstSpot = firstSpot;
  return *level.queue;
}

}  // namespace rimguard
