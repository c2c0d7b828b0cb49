#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/calendar.h"
#include "services/preferences.h"

namespace rimguard {

// Typed access to everything the player owns and has done. The keys are in saved_keys.h and
// item_categories.h. An absent key, or one of another type, reads as 0, false or "".
class SavedState {
 public:
  SavedState(Preferences& preferences, const Calendar& calendar)
      : preferences_(preferences), calendar_(calendar) {}

  const Calendar& calendar() const { return calendar_; }

  // Changes reach the disk with the next Save(). Those of one frame land together.
  void Save() { preferences_.Save(); }
  bool Has(std::string_view key) const { return preferences_.Find(key) != nullptr; }
  void Delete(std::string_view key) { preferences_.Delete(key); }

  // The level to play next. Never negative.
  int level() const;
  // Never negative.
  int gems() const;
  // Adds to the balance (or takes from it), saves, and returns the new balance.
  int AddGems(int amount);

  // Within ±kLargestInt, which leaves room to add to it.
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  bool GetBool(std::string_view key) const { return GetInt(key) == 1; }
  std::string GetString(std::string_view key) const;
  // Nothing when it is absent or unreadable.
  std::optional<DateTime> GetDateTime(std::string_view key) const;

  void SetInt(std::string_view key, int value) { preferences_.Set(key, value); }
  void SetFloat(std::string_view key, float value) { preferences_.Set(key, value); }
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  void SetString(std::string_view key, std::string_view value);
  void SetDateTime(std::string_view key, DateTime value);
  // Adds 1 and returns the new value.
  int Increment(std::string_view key);

  // Never shorter than on a first install: missing entries read as they did then.
  std::vector<bool> GetBools(std::string_view key) const;
  std::vector<int> GetInts(std::string_view key) const;
  void SetBools(std::string_view key, const std::vector<bool>& values);
  void SetInts(std::string_view key, const std::vector<int>& values);

  // One entry. An index outside the array reads as false or 0, and is not written.
  bool GetBoolAt(std::string_view key, int index) const;
  int GetIntAt(std::string_view key, int index) const;
  void SetBoolAt(std::string_view key, int index, bool value);
  void SetIntAt(std::string_view key, int index, int value);

  static constexpr int kLargestInt = 1'000'000'000;

 private:
  Preferences& preferences_;
  const Calendar& calendar_;
};

}  // namespace rimguard
