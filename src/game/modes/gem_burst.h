#pragma once

#include "engine/scene/template.h"
#include "game/common/game_component.h"

// What a bonus mode shows when it pays gems: a "+N" that floats over the in-level panel, and gems
// that spring out of the ball.
namespace rimguard {

// At the screen point of `worldPoint`, fading over a second.
void ShowAddition(GameComponent& mode, const Template<Object>& additionText, Vec3 worldPoint,
                  int count);

// One gem for every five, evenly spread about the vertical; each goes after three seconds.
void ThrowGems(World& world, const Template<Object>& gemTemplate, Vec3 from, int count);

}  // namespace rimguard
