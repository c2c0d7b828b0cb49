/*
 * Fills a RemoteVariables from a source of texts, one key at a time, then settles the values that
 * depend on others. Read() finds the field behind a key and picks the Parse() overload for its
 * type, which checks the text against the key's limits before it writes. A fault is logged and the
 * field keeps what it held. The steps after the loop must come last, because they read fields the
 * loop may have changed.
 */
#include "game/common/remote_variables.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "engine/core/log.h"
#include "game/common/tuning_keys.h"
#include "services/calendar.h"
#include "services/text_values.h"

namespace rimguard {
namespace {

constexpr int kMostDailyQuests = 5;

// Each Parse() returns what is wrong with the text, or nothing once it has filled `value`.
using Fault = std::optional<std::string>;

template <class T>
Fault TakeNumber(std::optional<T> number, const TuningLimits& limits, T& value) {
  if (!number) return std::is_same_v<T, int> ? "is not a whole number" : "is not a number";
  // Both limits are themselves allowed. The comparison is made in float, so an int above
  // 16,777,216 may be rounded before it is tested.
  if (static_cast<float>(*number) < limits.low || static_cast<float>(*number) > limits.high) {
    return fmt::format("is outside {} to {}", limits.low, limits.high);
  }
  value = *number;
  return std::nullopt;
}

Fault Parse(std::string_view text, const TuningLimits& limits, int& value) {
  return TakeNumber(ParseInt(text), limits, value);
}

Fault Parse(std::string_view text, const TuningLimits& limits, float& value) {
  // A float field can still demand whole numbers, and text that ParseInt() refuses stops here.
  if (limits.whole && !ParseInt(text)) return "is not a whole number";
  return TakeNumber(ParseFloat(text), limits, value);
}

Fault Parse(std::string_view text, const TuningLimits& /*limits*/, bool& value) {
  const std::optional<bool> parsed = ParseBool(text);
  if (!parsed) return "is neither true nor false";
  value = *parsed;
  return std::nullopt;
}

Fault Parse(std::string_view text, const TuningLimits& limits, std::string& value) {
  if (limits.date && !ParseDateTime(text)) return "is not a date like 2026-12-31";
  value = text;
  return std::nullopt;
}

template <class T>
Fault Parse(std::string_view text, const TuningLimits& limits, std::vector<T>& value) {
  const std::vector<std::string> entries = Split(text, ',');
  if (static_cast<int>(entries.size()) < limits.entries) {
    return fmt::format("has fewer than {} entries", limits.entries);
  }
  // Filled apart from `value`, so that a bad third entry leaves the whole old list in place and
  // not a mixture.
  std::vector<T> list(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (const Fault fault = Parse(entries[i], limits, list[i])) {
      // Entries are counted from 1 in the log: in "5,x,7" the faulty one is entry 2.
      return fmt::format("has an entry ({}) that {}", i + 1, *fault);
    }
  }
  value = std::move(list);
  return std::nullopt;
}

Fault Read(const TuningKey& key, std::string_view text, RemoteVariables& tuning) {
  return std::visit(
      [&](auto field) -> Fault {
        if constexpr (std::is_member_pointer_v<decltype(field)>) {
          return Parse(text, key.limits, tuning.*field);
        } else {
          // A key with no member pointer behind it sets nothing and reports no fault.
          return std::nullopt;
        }
      },
      key.field);
}

}  // namespace

void RemoteVariables::SetRemoteVariables(const TuningSource& source) {
  for (const TuningKey& key : TuningKeys()) {
    const std::optional<std::string> text = source.Find(key.name);
    if (!text) continue;
    if (const Fault fault = Read(key, *text, *this)) {
      Log("Tuning \"{}\" {}: using the default", key.name, *fault);
    }
  }

  if (storeMode != 2) storeMode = 1;
  // The heart counter wins when both counters are switched on.
  if (activateHeartCounter) activateBallCounter = false;
  // The match is exact, so "ball" does not count.
  promptBall = std::count(collectableOrderArray.begin(), collectableOrderArray.end(), "Ball") > 0;
  useIncrementalUpgradeMode =
      incrementalMode_Version_1_73 >= 1 && incrementalMode_Version_1_73 <= 3;
  // A tuned 0 becomes 1 and a tuned 9 becomes 5.
  shownDailyQuestCount = std::clamp(shownDailyQuestCount, 1, kMostDailyQuests);
}

}  // namespace rimguard
