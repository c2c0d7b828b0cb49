/*
 * Gives components short accessors that start from their world and mostly lead through the one
 * Game object it shares. Nothing is cached, so a call follows what the game holds at that moment.
 * The ads, hub, level and quests pointers must be set before their accessors are called.
 */
#pragma once

#include "engine/scene/world.h"
#include "engine/time/tween.h"
#include "game/common/game.h"
#include "game/common/level_types.h"
#include "game/common/saved_keys.h"

namespace rimguard {

// The base of the rules' components: their one door to what the game shares.
class GameComponent : public Component {
 public:
  Game& game() const { return world().Shared<Game>(); }
  Services& services() const { return game().services; }
  Analytics& analytics() const { return services().analytics; }
  SavedState& saved() const { return game().saved; }
  const RemoteVariables& tuning() const { return game().tuning; }
  Random& random() const { return world().random(); }

  AdController& ads() const { return *game().ads; }
  ButtonHandler& hub() const { return *game().hub; }
  GameController& level() const { return *game().level; }
  DailyTasksAndAchievementsController& quests() const { return *game().quests; }

  // Compares names, so kHalloween matches only a scene called HalloweenLevel.
  bool InScene(Scene scene) const {
    return world().sceneName() == kSceneNames[static_cast<int>(scene)];
  }
  // The enum value is the build index: kBoss loads scene 5.
  void LoadScene(Scene scene) const { world().LoadScene(static_cast<int>(scene)); }
};

}  // namespace rimguard
