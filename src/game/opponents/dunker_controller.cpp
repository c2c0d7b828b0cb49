/*
 * Plays the turn as the shared run-up and dunk, with the default Leap.
 */
#include "game/opponents/dunker_controller.h"

namespace rimguard {

Sequence DunkerController::TakeTurn() { co_await RunAndDunk({}); }

}  // namespace rimguard
