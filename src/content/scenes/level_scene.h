#pragma once

#include <functional>

#include "game/level/game_controller.h"

namespace rimguard {

class ButtonHandler;

struct LevelSceneDef {
  Vec3 playerPosition{11.5F, kStandingY, -0.25F};
  float playerYaw = -90;
  // The scene's own camera, for as long as the level does not choose one.
  Vec3 cameraRotation{15, 205, 0};
  Vec3 cameraOffset{12.5F, 3.3F, -4};
  // Off in scenes that stand outside the level order.
  bool passLevel = true;
  // Adds what this scene alone shows over the panels.
  std::function<void(ButtonHandler& hub)> addToPanels;
};

// What every level has: the hub with its panels, the level controller, the player, the camera and
// the court. The opponents are up to the caller.
GameController& BuildLevelScene(World& world, const LevelSceneDef& def = {});

// The line of opponents that the level's `enemyTypes` are spawned into.
EnemiesController& AddQueue(GameController& level, Vec3 firstSpot = {4.9F, kStandingY, -0.25F});

}  // namespace rimguard
