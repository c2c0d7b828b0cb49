#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace rimguard {

// One JSON object whose values are all texts, numbers or bools: the shape of saves and tunings.
struct FlatJson {
  using Value = std::variant<bool, std::int64_t, double, std::string>;

  std::map<std::string, Value, std::less<>> values;
  // What is wrong with the text, on one line. Empty when it was read whole.
  std::string fault;
};

FlatJson ParseFlatJson(std::string_view text);

}  // namespace rimguard
