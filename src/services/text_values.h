#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimguard {

// Each of these takes the whole text, apart from blanks around it, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
// Finite, with "." as the decimal separator.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// Empty entries are kept, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace rimguard
