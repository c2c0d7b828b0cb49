#pragma once

#include <string>

namespace rimguard {

// Where the text of the save is kept.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  // A flat JSON object: an empty one when there is no save. Call it once, before any Write().
  virtual std::string Load() = 0;
  // False when it should be tried again later.
  virtual bool Write(const std::string& text) = 0;
};

}  // namespace rimguard
