#pragma once

#include <string_view>

#include "content/scenes/rivals.h"
#include "game/level/game_controller.h"
#include "game/opponents/passer_controller.h"

namespace rimguard {

// The stand's rails, and the scale at which a level places it.
inline constexpr float kOnTheRails = 1.75F;
inline constexpr float kStandScale = 0.65F;

// One template of this kind for each look of the rivals.
template <class Kind>
void AddRivals(GameController& level, Carries ball, std::string_view graph = "rival") {
  for (int look = 0; look < RivalLookCount(level.world()); ++look) {
    level.enemyTypes.push_back(Rival<Kind>({.look = look, .ball = ball, .graph = graph}));
  }
}

// The teammate at the side of the court who throws the balls.
PasserController& BuildPasser(World& world, Vec3 position, float yaw);
// The boss's stand, with a row of one ball that its BallRack fills, made for a scale of 0.65.
Object& BuildLevelBallStand(World& world);

}  // namespace rimguard
