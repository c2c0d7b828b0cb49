#pragma once

#include "game/level/court_scene.h"

namespace rimguard {

// The floor and the walls, and the recipes for all that the level dresses them with.
CourtScene BuildCourtScene(World& world);

}  // namespace rimguard
