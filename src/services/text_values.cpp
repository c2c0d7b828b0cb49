/*
 * Reads values from text by trimming blanks, converting, and then checking that the conversion
 * used every character left, so that 12px is refused and not read as 12.
 */
#include "services/text_values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rimguard {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Blank text has to leave here, as substr would throw for a start of npos.
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::string digits(Trimmed(text));
  // strtof alone would also take nan, inf and hexadecimal, and would give 0 for an empty text with
  // end at its terminator, so these are turned away first.
  if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  const float value = std::strtof(digits.c_str(), &end);
  // 1e99 passes the character check but overflows to infinity.
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  std::string word(Trimmed(text));
  for (char& letter : word) {
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> entries(1);
  for (const char letter : text) {
    if (letter == separator) {
      entries.emplace_back();
    } else {
      entries.back() += letter;
    }
  }
  return entries;
}

}  // namespace rimguard
