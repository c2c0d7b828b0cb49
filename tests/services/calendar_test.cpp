/*
 * Checks, on a Calendar with a fixed time and a changing UTC offset, that days follow local
 * midnights and that only real dates parse.
 */
#include "services/calendar.h"

#include <gtest/gtest.h>

namespace rimguard {
namespace {

DateTime Utc(std::string_view text) { return ParseDateTime(text).value(); }

// Just after the night on which its clocks went forward, from UTC+1 to UTC+2.
class SpringCalendar final : public Calendar {
 public:
  DateTime Now() const override { return Utc("2026-03-29T22:30:00"); }
  int UtcOffsetSeconds(DateTime moment) const override {
    // The moment of the change itself already counts as UTC+2, so Now is 00:30 local time on 30
    // March.
    return moment.SecondsUntil(Utc("2026-03-29T01:00:00")) > 0 ? 3600 : 7200;
  }
};

TEST(Calendar, DaysAreLocalEvenWhenTheClocksChange) {
  const SpringCalendar calendar;
  EXPECT_EQ(calendar.Midnight(), Utc("2026-03-29T22:00:00"));
  EXPECT_EQ(calendar.Midnight(-1), Utc("2026-03-28T23:00:00"));
  // Only 23 hours lie between these midnights, yet they are one day apart.
  EXPECT_EQ(calendar.WholeDaysBetween(calendar.Midnight(-1), calendar.Midnight()), 1);
  EXPECT_EQ(calendar.ParseLocal("2026-03-30"), calendar.Midnight());
}

TEST(Calendar, ReadsOnlyRealDates) {
  EXPECT_EQ(Utc("1970-01-02 00:00:01").milliseconds, 86'401'000);
  for (const char* text :
       {"", "soon", "2026-02-30", "2026-13-01", "2026-xx-01", "2026-01-01T25:00:00"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

}  // namespace
}  // namespace rimguard
