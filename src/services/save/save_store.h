#pragma once

#include <functional>
#include <string>

namespace rimguard {

// Makes the text of a save. It holds its own copy of what it writes, so any thread may call it.
using SaveText = std::function<std::string()>;

// Where the text of the save is kept.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  // A flat JSON object: an empty one when there is no save. Call it once, before any Write().
  virtual std::string Load() = 0;
  // False when it should be tried again later.
  virtual bool Write(const SaveText& text) = 0;
};

}  // namespace rimguard
