#pragma once

#include <optional>
#include <string>

#include "game/common/saved_state.h"
#include "services/built_in/calendars.h"
#include "services/built_in/json_preferences.h"
#include "services/save/save_file.h"

namespace rimguard {

// Reads a save's text as the game would, without touching any file.
class SaveReader {
 public:
  explicit SaveReader(const std::optional<std::string>& text);
  const SavedState& saved() const { return saved_; }

 private:
  MemoryFiles files_;
  SaveFile file_;
  JsonPreferences preferences_;
  SimulatedCalendar calendar_{DateTime{}};
  SavedState saved_{preferences_, calendar_};
};

// What the player has earned or paid for: gems, keys, levels, upgrades, owned items, progress
// towards video unlocks and claimed rewards. Empty when `now` holds the same as `before`, else the
// first that differs, with both values.
std::string ValuablesDiffer(const SavedState& before, const SavedState& now);

// Empty unless gems or keys went from `before` to `after` and nothing came back for them, which a
// kill between the two halves of a purchase would leave for good. Else what was paid.
std::string PaidForNothing(const SavedState& before, const SavedState& after);

}  // namespace rimguard
