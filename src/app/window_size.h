/*
 * Turns a text of two whole numbers around one x into a size.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "services/text_values.h"

namespace rimguard {

// Reads a size such as "540x960".
inline std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
  // Clamping changes a side outside 1 to 8192, so 0x960 is refused, as is a side that did not
  // parse.
  if (size != glm::clamp(size, 1, kLongestSide)) return std::nullopt;
  return size;
}

}  // namespace rimguard
