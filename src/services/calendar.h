#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rimguard {

inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// A moment, the same all over the world.
struct DateTime {
  // Since 1970-01-01 00:00 UTC.
  std::int64_t milliseconds = 0;

  DateTime PlusSeconds(std::int64_t seconds) const { return {milliseconds + seconds * 1000}; }
  DateTime PlusHours(std::int64_t hours) const { return PlusSeconds(hours * kSecondsPerHour); }
  // Whole seconds; negative when `later` is in fact earlier.
  std::int64_t SecondsUntil(DateTime later) const {
    return (later.milliseconds - milliseconds) / 1000;
  }
  bool operator==(const DateTime&) const = default;
};

// Reads "2026-03-01" or "2026-03-01T12:00:00" (a space may stand for the T) as a time in UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);

// The wall clock and the player's time zone.
class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual DateTime Now() const = 0;
  // How far local clocks are ahead of UTC at that moment.
  virtual int UtcOffsetSeconds(DateTime moment) const = 0;

  // The local midnight that begins today, or the day that many days later.
  DateTime Midnight(int daysFromToday = 0) const;
  // By local clocks, so that a day on which they change still counts as one.
  std::int64_t WholeDaysBetween(DateTime from, DateTime to) const;
  // As ParseDateTime(), in local time.
  std::optional<DateTime> ParseLocal(std::string_view text) const;

 private:
  DateTime ToLocalReading(DateTime moment) const;
  DateTime FromLocalReading(DateTime reading) const;
};

}  // namespace rimguard
