#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/common/remote_variables.h"
#include "game/common/saved_state.h"

namespace rimguard {

// Picks `shownDailyQuestCount` different quest ids. If the tuning offers too few, the limit on key
// quests gives way first, and then the list of showable quests.
std::vector<int> DrawDailyQuests(const SavedState& saved, const RemoteVariables& tuning,
                                 Random random);

}  // namespace rimguard
