/*
 * Keeps a reference to the services, which must outlive the Game.
 */
#include "game/common/game.h"

#include <utility>

namespace rimguard {

Game::Game(Services& services, RemoteVariables tuning)
    : services(services),
      tuning(std::move(tuning)),
      saved(services.preferences, services.calendar) {}

}  // namespace rimguard
