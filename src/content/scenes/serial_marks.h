#pragma once

#include "game/opponents/enemies_controller.h"

namespace rimguard {

// Gives each of the serial-shot level's three shooters a ring and an arrow of his own colour, and
// makes the arrow over the one who shoots next large and bobbing.
void AddSerialShooterMarks(EnemiesController& queue);

}  // namespace rimguard
