#pragma once

#include <string>

#include "game/common/saved_state.h"

namespace rimguard {

// What the player has earned or paid for: gems, keys, levels, upgrades, owned items, progress
// towards video unlocks and claimed rewards. Empty when `now` holds the same as `before`, else the
// first that differs, with both values.
std::string ValuablesDiffer(const SavedState& before, const SavedState& now);

// Empty unless gems or keys went from `before` to `after` and nothing came back for them, which a
// kill between the two halves of a purchase would leave for good. Else what was paid.
std::string PaidForNothing(const SavedState& before, const SavedState& after);

}  // namespace rimguard
