#pragma once

#include "game/common/remote_variables.h"
#include "game/common/saved_state.h"

namespace rimguard {

// The stamp of the first step: a save stamped below it is brought up as a first install.
inline constexpr float kFirstInstallVersion = 1.2F;

// Brings a fresh or older save up to the current schema. Does nothing to a current one.
void InitializeSavedState(SavedState& saved, const RemoteVariables& tuning);

}  // namespace rimguard
