/*
 * Reads the system clock as milliseconds since 1970 and asks the C library for the local offset at
 * a given moment.
 */
#include "services/built_in/calendars.h"

#include <chrono>
#include <ctime>

namespace rimguard {

DateTime SystemCalendar::Now() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()};
}

int SystemCalendar::UtcOffsetSeconds(DateTime moment) const {
  const auto seconds = static_cast<std::time_t>(moment.milliseconds / 1000);
  std::tm local{};
  // Falls back to UTC when the conversion fails.
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace rimguard
