/*
 * Converts arrays of bools and ints to Base64 text and back. The bytes begin with a type. Ints
 * follow as four-byte words, with their count implied by the length; bools have a four-byte count
 * and are then packed eight to a byte. Decoding checks type and length before it reads, and
 * returns an empty array for text that does not fit, logging the key unless the text was empty.
 */
#include "game/common/stored_array.h"

#include <cstdint>

#include "engine/core/log.h"

namespace rimguard {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The type byte keeps an array of one kind from being read as the other.
constexpr std::uint8_t kInt32Type = 1;
constexpr std::uint8_t kBoolType = 2;
// The type byte and the count.
constexpr std::size_t kBoolHeaderSize = 5;
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const Bytes& bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    // `count` is the number of bits not yet written. Older bits remain above them in `bits`, and
    // the mask with 63 removes them.
    for (count += 8; count >= 6; count -= 6) text += kBase64Digits[bits >> (count - 6) & 63];
  }
  // Two or four bits can be left over, and zeros fill them up to a digit. The single byte 1
  // becomes "AQ==".
  if (count > 0) text += kBase64Digits[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

// Empty when the text is not Base64.
Bytes FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  // Two is the most that padding can be. A third '=' stays in the text and fails the digit lookup.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  Bytes bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char letter : text) {
    const std::size_t digit = kBase64Digits.find(letter);
    if (digit == std::string_view::npos) return {};
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    count += 6;
    if (count < 8) continue;
    count -= 8;
    bytes.push_back(static_cast<std::uint8_t>(bits >> count));
  }
  return bytes;
}

void AppendWord(Bytes& bytes, std::uint32_t word) {
  // Lowest byte first: 258 is written as 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}

std::uint32_t WordAt(const Bytes& bytes, std::size_t start) {
  std::uint32_t word = 0;
  // The caller must have checked that four bytes exist from `start` on.
  for (int i = 0; i < 4; ++i) word |= std::uint32_t{bytes[start + i]} << (8 * i);
  return word;
}

template <class T>
std::vector<T> Corrupt(std::string_view key) {
  Log("Corrupt preference file for {}", key);
  return {};
}

}  // namespace

std::string EncodeBools(const std::vector<bool>& values) {
  Bytes bytes{kBoolType};
  AppendWord(bytes, static_cast<std::uint32_t>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i % 8 == 0) bytes.push_back(0);
    // The lowest bit is the first entry, so {true, false, true} is stored as 5.
    if (values[i]) bytes.back() |= 1 << (i % 8);
  }
  return ToBase64(bytes);
}

std::string EncodeInts(const std::vector<int>& values) {
  Bytes bytes{kInt32Type};
  for (const int value : values) AppendWord(bytes, static_cast<std::uint32_t>(value));
  return ToBase64(bytes);
}

std::vector<bool> DecodeBools(std::string_view key, std::string_view text) {
  if (text.empty()) return {};
  const Bytes bytes = FromBase64(text);
  // Also catches text that was not Base64, which arrives as no bytes, before bytes[0] is read.
  if (bytes.size() < kBoolHeaderSize) return Corrupt<bool>(key);
  if (bytes[0] != kBoolType) {
    Log("{} is not a boolean array", key);
    return {};
  }
  const std::size_t count = WordAt(bytes, 1);
  // Checked before the array is allocated: one data byte can hold 8 entries, so a count of 9 is
  // refused.
  if (count > (bytes.size() - kBoolHeaderSize) * 8) return Corrupt<bool>(key);
  std::vector<bool> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = (bytes[kBoolHeaderSize + i / 8] >> (i % 8) & 1) != 0;
  }
  return values;
}

std::vector<int> DecodeInts(std::string_view key, std::string_view text) {
  if (text.empty()) return {};
  const Bytes bytes = FromBase64(text);
  // One type byte and whole words give 1, 5, 9 and so on. No bytes at all gives 0 and is refused,
  // which makes bytes[0] valid below.
  if (bytes.size() % 4 != 1) return Corrupt<int>(key);
  if (bytes[0] != kInt32Type) {
    Log("{} is not a Int32 array", key);
    return {};
  }
  std::vector<int> values;
  for (std::size_t i = 1; i < bytes.size(); i += 4) {
    // Negative values survive the trip: -1 is stored as four bytes of 255 and converts back to -1.
    values.push_back(static_cast<int>(WordAt(bytes, i)));
  }
  return values;
}

}  // namespace rimguard
