/*
 * Parses dates and times and does day arithmetic in the player's time zone. It works on local
 * readings: moments shifted by the UTC offset, so that their milliseconds spell what local clocks
 * show. Midnight() and WholeDaysBetween() calculate with these, and FromLocalReading() turns one
 * back into a moment.
 */
#include "services/calendar.h"

#include <chrono>

#include "services/text_values.h"

namespace rimguard {
namespace {

constexpr std::int64_t kMillisecondsPerDay = kSecondsPerDay * 1000;

// The number that `digits` characters from `start` spell, or -1.
int Field(std::string_view text, std::size_t start, std::size_t digits) {
  return ParseInt(text.substr(start, digits)).value_or(-1);
}

std::optional<DateTime> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = Field(text, 0, 4);
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(Field(text, 5, 2)),
                                         std::chrono::day(Field(text, 8, 2))};
  // A year that did not parse is -1 and is refused here; ok() refuses days that do not exist, such
  // as 2026-02-30.
  if (year < 1 || !date.ok()) return std::nullopt;
  return DateTime{std::chrono::sys_days(date).time_since_epoch().count() * kMillisecondsPerDay};
}

std::optional<int> ParseSecondOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const int hour = Field(text, 0, 2);
  const int minute = Field(text, 3, 2);
  const int second = Field(text, 6, 2);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  // For 12:30:05 this is (12 * 60 + 30) * 60 + 5 = 45005.
  return (hour * 60 + minute) * 60 + second;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
  const std::size_t gap = text.find_first_of("T ");
  const std::optional<DateTime> date = ParseDate(text.substr(0, gap));
  // A date alone means its midnight.
  if (!date || gap == std::string_view::npos) return date;
  const std::optional<int> second = ParseSecondOfDay(text.substr(gap + 1));
  if (!second) return std::nullopt;
  return date->PlusSeconds(*second);
}

DateTime Calendar::Midnight(int daysFromToday) const {
  const std::int64_t now = ToLocalReading(Now()).milliseconds;
  // Division rounds toward zero, so a moment before 1970 needs a day taken off: -1 ms gives 0 - 1
  // = -1.
  const std::int64_t today = now / kMillisecondsPerDay - (now % kMillisecondsPerDay < 0 ? 1 : 0);
  return FromLocalReading({(today + daysFromToday) * kMillisecondsPerDay});
}

std::int64_t Calendar::WholeDaysBetween(DateTime from, DateTime to) const {
  // Counts full 24 hours, not midnights passed: from 23:00 to 01:00 the next day is 0.
  return ToLocalReading(from).SecondsUntil(ToLocalReading(to)) / kSecondsPerDay;
}

std::optional<DateTime> Calendar::ParseLocal(std::string_view text) const {
  const std::optional<DateTime> reading = ParseDateTime(text);
  if (!reading) return std::nullopt;
  return FromLocalReading(*reading);
}

DateTime Calendar::ToLocalReading(DateTime moment) const {
  return moment.PlusSeconds(UtcOffsetSeconds(moment));
}

// The offset depends on the moment sought, so it is guessed from the reading and asked again.
DateTime Calendar::FromLocalReading(DateTime reading) const {
  // Say the offset goes from 1 to 2 hours at 01:00 UTC. The reading 01:30 first gets 2 hours, so
  // the guess is 23:30 UTC; there the offset is 1 hour, which gives the right moment, 00:30 UTC.
  const DateTime guess = reading.PlusSeconds(-UtcOffsetSeconds(reading));
  return reading.PlusSeconds(-UtcOffsetSeconds(guess));
}

}  // namespace rimguard
