#pragma once

#include "game/level/tutorial_controller.h"

namespace rimguard {

class ButtonHandler;

// Puts the tutorial's lesson over the in-level panel, hidden until the game freezes for it.
TutorialController& AddTutorialGuide(ButtonHandler& hub);

}  // namespace rimguard
