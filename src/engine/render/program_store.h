#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rimguard {

// Where the renderer keeps its linked programs from one run to the next, so that a later run takes
// the driver's own form of each instead of compiling its shaders again. That also spares the
// process the memory a driver's compiler takes once it is first used: on a software renderer, a
// twentieth of the game's.
class ProgramStore {
 public:
  virtual ~ProgramStore() = default;
  // The bytes last kept under `key`, if any. They may have been cut short or damaged since.
  virtual std::optional<std::string> Load(std::string_view key) = 0;
  // Failing to keep them is no fault: the program is compiled again the next time.
  virtual void Keep(std::string_view key, std::string_view bytes) = 0;
};

}  // namespace rimguard
