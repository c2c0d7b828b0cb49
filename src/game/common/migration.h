#pragma once

#include "game/common/remote_variables.h"
#include "game/common/saved_state.h"

namespace rimguard {

// Brings a fresh or older save up to the current schema. Does nothing to a current one.
void InitializeSavedState(SavedState& saved, const RemoteVariables& tuning);

}  // namespace rimguard
