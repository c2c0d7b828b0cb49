#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace rimguard {

// The player's key-value store.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~Preferences() = default;

  // Null when the key is absent. Valid until the next change.
  virtual const Value* Find(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void Delete(std::string_view key) = 0;
  // Costs nothing: the store is written, whole, when the frame ends.
  virtual void Save() = 0;
};

}  // namespace rimguard
