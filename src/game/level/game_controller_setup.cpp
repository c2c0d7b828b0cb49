/*
 * Builds a level from the scene and the saved level number: opponents or boss, player, pickup and
 * camera. OnCreate looks up the scene's description, seeds the random generator and only then
 * spawns opponents, and OnStart follows with the player, the pickup and the court. These steps
 * draw from one generator, so adding, removing or reordering a draw changes the choices made after
 * it. The upgrade settings decide whether the heights of player and opponents are scaled at all.
 */
#include <algorithm>

#include "engine/render/virtual_camera.h"
#include "game/common/item_categories.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"
#include "game/shell/start_panel_controller.h"
#include "game/shell/upgrade_panel_controller.h"

namespace rimguard {
namespace {

// The rotation is in degrees, as pitch, yaw and roll about x, y and z. The offset is the one
// handed to the virtual camera for following.
struct CameraMode {
  int mode;
  Vec3 rotation;
  Vec3 followOffset;
};

// The first also serves any mode that is not listed.
constexpr std::array<CameraMode, 5> kCameraModes = {{
    {1, {15, 205, 0}, {12.5F, 3.3F, -4}},
    {2, {15, 155, 0}, {12.5F, 3.3F, 8}},
    {3, {25, 180, 0}, {17.5F, 7, 2.5F}},
    {4, {20, 150, 0}, {14, 5.5F, 10}},
    {5, {20, 210, 0}, {14, 5.5F, -6}},
}};
constexpr float kCameraBlendSeconds = 2;
// An opponent's scale varies by up to this much either way around the height for its level.
constexpr float kEnemyHeightSpread = 0.1F;
constexpr Vec3 kShotLevelDefenderSpot{5, kStandingY, -0.75F};
constexpr std::array<Vec3, 3> kSerialShooterSpots = {
    {{4.5F, 0.09672403F, 0.9F}, {4.5F, 0.09672403F, -1.3F}, {2.75F, 0.09672403F, -0.25F}}};
constexpr Vec3 kBallStandSpot{3.42F, 0.11F, -1.44F};
constexpr float kBallStandScale = 0.65F;
constexpr int kBossCompanions = 4;

const CameraMode& FindCameraMode(int mode) {
  for (const CameraMode& listed : kCameraModes) {
    if (listed.mode == mode) return listed;
  }
  return kCameraModes.front();
}

}  // namespace

// Every random choice follows from the level number, so a level is the same each time.
void GameController::OnCreate() {
  game().level = *this;
  // The type, the level and isTutorial must be set before SetLevel, which branches on them, and
  // the seed must come before the first draw.
  type_ = &DescriptionOf(world().sceneIndex());
  level_ = saved().level();
  random().Seed(level_);
  isTutorial = InScene(Scene::kTutorial);

  if (type().inLevelOrder) {
    enemyCount = random().Between(tuning().enemyCountMinMax[0], tuning().enemyCountMinMax[1]);
    SetLevel();
  }
  // The camera is placed here so that OnStart can turn the energy bar by its final angle.
  if (!type().ownsCamera) SetCameraAngle();
}

void GameController::OnStart() {
  SelectPlayer(EquippedItem(saved(), MainCategories::Player));
  SelectBovandirInGameItem();
  energyBar->object().SetRotation(TurnTowardCamera() * energyBar->object().rotation());
  if (type().seasonalCourt) {
    DressForHalloween();
  } else {
    DressCourt();
  }
}

void GameController::SetLevel() {
  if (isTutorial) {
    for (int i = 0; i < tuning().tutorialPlayerCount; ++i) SpawnOpponent();
  } else {
    const int slots = static_cast<int>(tuning().levelOrder_Version_1_77.size());
    // Level 1 takes slot 0, and the order repeats after its last slot: with 10 slots, level 10
    // takes slot 9 and level 11 slot 0. The max keeps level 0 from giving a negative slot.
    HandleBovandirSetLevel(std::max(level_ - 1, 0) % slots);
  }
}

// In any other scene the hub is about to load the right one.
void GameController::HandleBovandirSetLevel(int slot) {
  const Scene scene = SceneOfLevelType(tuning().levelOrder_Version_1_77[slot]);
  if (!InScene(scene)) return;
  if (scene == Scene::kBoss) {
    SpawnBoss();
    return;
  }
  // Tested only after the boss case, since a single boss comes from his own list and does not need
  // enemyTypes.
  if (enemyTypes.empty()) return;
  switch (scene) {
    // The ball machine stands in for opponents, so none are spawned.
    case Scene::kBallMachine: break;
    case Scene::kDunkLevel: SpawnOpponent(); break;
    case Scene::kShotLevel: SpawnOpponent().SetPosition(kShotLevelDefenderSpot); break;
    case Scene::kSerialShot:
      for (const Vec3 spot : kSerialShooterSpots) SpawnOpponent().SetPosition(spot);
      break;
    default: SpawnRegularOpponents();
  }
}

// The single boss brings his ball stand; the other comes last, after four companions.
void GameController::SpawnBoss() {
  // The boss is the first character of the offer window that the player lacks.
  if (tuning().useSingleBoss && NotClaimedObjectCount("Player") > 0) {
    // Saved only while something in the window is unclaimed. Once the player owns it all, the last
    // saved boss index stays in use.
    saved().SetInt(key::kCurrentBossIndex, FindFirstNotClaimedObject("Player"));
  }
  const int boss = saved().GetInt(key::kCurrentBossIndex) % bossCount;
  if (tuning().useSingleBoss) {
    if (ballStand) ballStand.SpawnAt(world(), kBallStandSpot).SetLocalScale(kBallStandScale);
    if (!singleBosses.empty()) {
      // The second remainder keeps the index inside singleBosses even when that list is shorter
      // than bossCount.
      singleBosses[boss % singleBosses.size()].SpawnUnder(*enemies);
    }
    return;
  }
  if (enemyTypes.empty()) return;
  // Each boss has a group of three in enemyTypes: himself, then two types for companions. With 9
  // types, boss 2 is entry 6 and his companions are picked from 7 and 8. With only 7 types the
  // companions wrap round to 0 and 1.
  const std::size_t first = (3 * static_cast<std::size_t>(boss)) % enemyTypes.size();
  for (int i = 0; i < kBossCompanions; ++i) {
    const std::size_t companion = (first + 1 + random().Below(2)) % enemyTypes.size();
    SetEnemyHeight(enemyTypes[companion].SpawnUnder(*enemies));
  }
  // The boss does not go through SetEnemyHeight, so he keeps the scale of his template while the
  // companions follow the level.
  enemyTypes[first].SpawnUnder(*enemies);
}

void GameController::SpawnRegularOpponents() {
  for (int i = 0; i < enemyCount; ++i) SetEnemyHeight(SpawnOpponent());
}

Object& GameController::SpawnOpponent() { return random().Pick(enemyTypes).SpawnUnder(*enemies); }

void GameController::SelectPlayer(int selection) {
  player->rig->outfit->SetCharacter(selection);
  if (isTutorial) player->rig->hips->constraints = stance::kOnTheSpot;
  SetPlayerHeight();
}

// Gates both sides, so opponents grow with the levels only where the player's height can be
// upgraded as well.
bool GameController::HeightsAreUpgraded() const {
  return (tuning().useIncrementalUpgradeMode || tuning().useHeightUpgradeOnStartScreen) &&
         type().upgradesPlay;
}

// No value means that the player's scale is left as it is. If both upgrade settings are on, the
// start screen's level and step are used.
std::optional<float> GameController::UpgradedPlayerHeight() const {
  if (!HeightsAreUpgraded()) return std::nullopt;
  const bool onMenu = tuning().useHeightUpgradeOnStartScreen;
  // A saved level of 1 means nothing bought yet, and the max below treats 0 the same way. From an
  // initial height of 1 with a step of 0.05, level 4 counts as 3 upgrades and gives 1.15, unless
  // the maximum is lower.
  const int upgrades =
      saved().GetInt(onMenu ? key::kHeightLevel : key::kHeightIncrementalLevel) - 1;
  const float step = onMenu ? HeightUpgradeAmount(tuning()) : tuning().incrementalHeightAmount;
  return std::min(tuning().initialPlayerHeight + step * static_cast<float>(std::max(upgrades, 0)),
                  tuning().maxPlayerHeight);
}

// The upgrade panel's character stands at the height bought, without the fever's growth.
void GameController::SetPlayerHeight() {
  const std::optional<float> height = UpgradedPlayerHeight();
  if (!height) return;
  const Object* panel = upgradePanel.get();
  if (panel != nullptr && panel->shown()) {
    const Ref<Object>& visual = panel->Get<UpgradePanelController>()->currentCharacterVisual;
    if (visual) visual->SetLocalScale(*height);
  }
  // Fever multiplies the height after the cap, so a player in fever may stand above
  // maxPlayerHeight.
  player->object().SetLocalScale(*height * (player->isFever ? PlayerController::kFeverGrowth : 1));
}

void GameController::SetEnemyHeight(Object& enemy) {
  if (!HeightsAreUpgraded()) return;
  // Whole division gives one step per five levels: levels 5 to 9 have 1 step, and level 14 has 2.
  const int steps = level_ / 5;
  const float height =
      std::min(tuning().initialEnemyHeight +
                   tuning().heightIncreaseRateEvery5Level * static_cast<float>(steps),
               tuning().maxEnemyHeight);
  // The spread is applied after the cap, so an opponent may exceed maxEnemyHeight by up to 0.1.
  enemy.SetLocalScale(random().Range(height - kEnemyHeightSpread, height + kEnemyHeightSpread));
}

void GameController::SetCameraAngle() {
  const CameraMode& mode = FindCameraMode(Cycling(tuning().cameraOrder_Version_1_73, level_));
  CutCameraTo(mode.rotation, mode.followOffset);
}

void GameController::CutCameraTo(Vec3 rotationDegrees, Vec3 followOffset) {
  // With a blend time of 0 the camera jumps to its new place. The usual time must not return
  // within the same call, or the brain could glide there instead, so RestoreCameraBlend waits for
  // the end of the frame.
  cameraBrain->defaultBlendSeconds = 0;
  virtualCamera->object().SetRotation(Euler(rotationDegrees));
  virtualCamera->followOffset = followOffset;
  virtualCamera->Snap();
  Run(RestoreCameraBlend());
}

Sequence GameController::RestoreCameraBlend() {
  co_await EndOfFrame();
  cameraBrain->defaultBlendSeconds = kCameraBlendSeconds;
}

// Gives the yaw by which the camera differs from the first camera mode, for signs that are laid
// out to face that one. In mode 3 the yaw is 180 against 205, so they turn by -25 degrees.
Quat GameController::TurnTowardCamera() const {
  return Yaw(EulerAngles(virtualCamera->object().rotation()).y - kCameraModes.front().rotation.y);
}

}  // namespace rimguard
