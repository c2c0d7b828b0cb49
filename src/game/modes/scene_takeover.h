#pragma once

#include "engine/animation/animator_graph.h"
#include "game/common/game_component.h"

namespace rimguard {

class Hoop;

// Turns the loaded level into a bonus mode: normal play stops, the opponents and the walls go, and
// the player, kinematic and on the mode's clips, plays at the far basket of the equipped hoop.
void TakeOverScene(GameComponent& mode, BonusMode bonusMode, AnimatorGraphPtr clips);

// Shows that hoop, its baskets swapped so that the far one is played at.
void PlayAtFarBasket(GameComponent& mode, int hoopCode);

// Grades 0 to 2 are praised, a miss groans.
void PlayGradeFeedback(GameComponent& mode, int grade);

// "Win" and the number of the win animation for this level.
std::string WinTrigger(const GameComponent& mode);

// Takes its hands off him: he falls as the physics has it, unless `lift` holds him up.
void ReleasePlayer(GameComponent& mode, float lift = 0);

}  // namespace rimguard
