/*
 * Reaches analytics through the shared services and the quest controller through the hub's object,
 * so the hub must exist first.
 */
#include "game/common/game_component.h"

#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {

Analytics& GameComponent::analytics() const { return services().analytics; }

DailyTasksAndAchievementsController& GameComponent::quests() const {
  return *Ref(hub().object().Get<DailyTasksAndAchievementsController>());
}

}  // namespace rimguard
