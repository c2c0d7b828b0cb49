/*
 * Turns the typed calls of SavedState into reads and writes of a store that holds ints, floats and
 * texts. Dates become decimal numbers in text, and arrays become Base64 through the stored-array
 * functions. Reads accept whatever a save holds and fall back to 0, "", nothing or the
 * first-install entries. Setters change only the store, so a Save() has to follow; AddGems() is
 * the one change that makes that call itself.
 */
#include "game/common/saved_state.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "game/common/first_arrays.h"
#include "game/common/saved_keys.h"
#include "game/common/stored_array.h"

namespace rimguard {
namespace {

// A stored date-time counts ticks of 100 ns since the year 1, under two bits that tell its kind.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
// The 719,162 days from the start of year 1 to the start of 1970, in milliseconds.
constexpr std::int64_t kMillisecondsBefore1970 = 62'135'596'800'000;
constexpr std::int64_t kTicksBeforeYear10000 = 3'155'378'976'000'000'000;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
// Only the top bit is set. Tick counts stay below 2^62, so adding one leaves it readable in the
// low 62 bits.
constexpr std::int64_t kLocalKind = INT64_MIN;

// std::get_if returns null for a null pointer, so an absent key ends at 0 just as a text does.
double Number(const Preferences::Value* value) {
  if (const int* whole = std::get_if<int>(value)) return *whole;
  if (const float* real = std::get_if<float>(value)) return *real;
  return 0;
}

template <class T>
bool Holds(const std::vector<T>& array, int index) {
  return index >= 0 && index < static_cast<int>(array.size());
}

template <class T>
std::vector<T> Padded(std::vector<T> stored, const std::vector<T>& first) {
  // Stored {7} with first {1, 2, 3} gives {7, 2, 3}. A longer stored array is not cut.
  for (std::size_t i = stored.size(); i < first.size(); ++i) stored.push_back(first[i]);
  return stored;
}

// The stored length is kept if it will do: the daily quests' arrays are rightly short.
template <class T>
std::vector<T> WithEntry(std::vector<T> stored, const std::vector<T>& first, int index, T value) {
  if (!Holds(stored, index)) stored = Padded(std::move(stored), first);
  // An index that is outside even the padded array changes no entry.
  if (Holds(stored, index)) stored[index] = value;
  return stored;
}

}  // namespace

int SavedState::level() const { return std::max(GetInt(key::kLevel), 0); }

int SavedState::gems() const { return std::max(GetInt(key::kGems), 0); }

int SavedState::AddGems(int amount) {
  // Added in 64 bits, so that a large amount cannot overflow before the clamp.
  const std::int64_t balance = std::int64_t{gems()} + amount;
  SetInt(key::kGems, static_cast<int>(std::clamp<std::int64_t>(balance, 0, kLargestInt)));
  Save();
  return gems();
}

int SavedState::GetInt(std::string_view key) const {
  const double number = Number(preferences_.Find(key));
  // Clamped before the cast, because converting a double that does not fit an int is undefined. A
  // stored 2.9 reads as 2.
  return static_cast<int>(std::clamp<double>(number, -kLargestInt, kLargestInt));
}

float SavedState::GetFloat(std::string_view key) const {
  return static_cast<float>(Number(preferences_.Find(key)));
}

std::string SavedState::GetString(std::string_view key) const {
  const std::string* text = std::get_if<std::string>(preferences_.Find(key));
  return text ? *text : "";
}

std::optional<DateTime> SavedState::GetDateTime(std::string_view key) const {
  const std::string text = GetString(key);
  std::int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // The whole text must be a number: "12x" and an empty text both give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Drops the two kind bits, so a date reads the same whatever kind it was stored with.
  const std::int64_t ticks = stored & kTicksMask;
  if (ticks >= kTicksBeforeYear10000) return std::nullopt;
  return DateTime{ticks / kTicksPerMillisecond - kMillisecondsBefore1970};
}

void SavedState::SetString(std::string_view key, std::string_view value) {
  preferences_.Set(key, std::string(value));
}

void SavedState::SetDateTime(std::string_view key, DateTime value) {
  const std::int64_t milliseconds =
      std::clamp<std::int64_t>(value.milliseconds + kMillisecondsBefore1970, 0,
                               kTicksBeforeYear10000 / kTicksPerMillisecond - 1);
  // A date of 0 milliseconds, the start of 1970, is written as INT64_MIN +
  // 621,355,968,000,000,000. GetDateTime() masks off the top bit and gets 0 back.
  SetString(key, std::to_string(kLocalKind + milliseconds * kTicksPerMillisecond));
}

int SavedState::Increment(std::string_view key) {
  // GetInt() returns at most kLargestInt, so adding 1 cannot overflow. At that limit the value
  // returned stays the same.
  SetInt(key, GetInt(key) + 1);
  return GetInt(key);
}

std::vector<bool> SavedState::GetBools(std::string_view key) const {
  return Padded(DecodeBools(key, GetString(key)), FirstBools(key));
}

std::vector<int> SavedState::GetInts(std::string_view key) const {
  std::vector<int> values = Padded(DecodeInts(key, GetString(key)), FirstInts(key));
  for (int& value : values) value = std::clamp(value, -kLargestInt, kLargestInt);
  return values;
}

void SavedState::SetBools(std::string_view key, const std::vector<bool>& values) {
  SetString(key, EncodeBools(values));
}

void SavedState::SetInts(std::string_view key, const std::vector<int>& values) {
  SetString(key, EncodeInts(values));
}

bool SavedState::GetBoolAt(std::string_view key, int index) const {
  const std::vector<bool> values = GetBools(key);
  return Holds(values, index) && values[index];
}

int SavedState::GetIntAt(std::string_view key, int index) const {
  const std::vector<int> values = GetInts(key);
  return Holds(values, index) ? values[index] : 0;
}

void SavedState::SetBoolAt(std::string_view key, int index, bool value) {
  // Starts from the decoded array and not from GetBools(), which would pad it and so lengthen an
  // array that is meant to be short.
  SetBools(key, WithEntry(DecodeBools(key, GetString(key)), FirstBools(key), index, value));
}

void SavedState::SetIntAt(std::string_view key, int index, int value) {
  SetInts(key, WithEntry(DecodeInts(key, GetString(key)), FirstInts(key), index, value));
}

}  // namespace rimguard
