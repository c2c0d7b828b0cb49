#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rimguard {

// Where remotely tuned values come from.
class TuningSource {
 public:
  virtual ~TuningSource() = default;

  // The value as text, whatever its type, or nothing when the key is not tuned.
  virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

}  // namespace rimguard
