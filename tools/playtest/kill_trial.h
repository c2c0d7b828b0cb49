#pragma once

#include <string>

namespace rimguard {

struct KillTrialOptions {
  // The save that the game plays on, and that survives the trial.
  std::string saveFile;
  // Empty for the default tuning.
  std::string tuningFile;
  // Chooses the monkey's acts and the moment of the kill.
  int seed = 1;
  // The kill comes at a random moment of this many real seconds after the start.
  double mostSecondsBeforeKill = 2;
  // The game's clock at the start, as 2026-03-01T12:00:00. The next start comes an hour later.
  std::string now = "2026-03-01T12:00:00";
};

struct KillTrialResult {
  // Empty when the next start found all that the game had saved; else what went wrong.
  std::string fault;
  // The writes of the save that landed before the kill.
  int writes = 0;
  // Whether the kill came while a write was under way.
  bool midWrite = false;
};

// Starts the game in a child process on the save, lets a monkey play it, kills it with SIGKILL at a
// random moment, and starts it again on what it left. Until the kill, the child checks at moments
// between frames that all it holds of value has reached the disk. A child's log goes to SAVE.log,
// and that of a trial that found a fault is kept as SAVE.kill-SEED.log.
KillTrialResult RunKillTrial(const KillTrialOptions& options);

}  // namespace rimguard
