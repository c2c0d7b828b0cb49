#pragma once

#include "services/save/flat_json.h"

namespace rimguard {

// Whether a file that parses is a readable save of this game: one whose version the migration can
// start from, with at least one other key of the type this game keeps under it. Anything else is
// a damaged save, to be set aside, and never the start of a first install.
bool IsSaveOfThisGame(const FlatJson& json);

}  // namespace rimguard
