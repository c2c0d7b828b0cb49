#pragma once

#include <cmath>
#include <optional>

#include "services/calendar.h"

namespace rimguard {

// The device's clock and time zone.
class SystemCalendar final : public Calendar {
 public:
  DateTime Now() const override;
  int UtcOffsetSeconds(DateTime moment) const override;
};

// A clock that moves only when it is told to.
class SimulatedCalendar final : public Calendar {
 public:
  explicit SimulatedCalendar(DateTime start, int utcOffsetSeconds = 0)
      : start_(start), utcOffsetSeconds_(utcOffsetSeconds) {}

  void Advance(double seconds) { elapsedSeconds_ += seconds; }
  // Local clocks stand `before` seconds ahead of UTC until `moment`, and `after` from then on, as
  // when summer time starts or ends.
  void ChangeClocks(int before, DateTime moment, int after) {
    utcOffsetSeconds_ = before;
    change_ = moment;
    offsetAfterChange_ = after;
  }

  DateTime Now() const override {
    return {start_.milliseconds + std::llround(elapsedSeconds_ * 1000)};
  }
  int UtcOffsetSeconds(DateTime moment) const override {
    return change_ && moment.milliseconds >= change_->milliseconds ? offsetAfterChange_
                                                                   : utcOffsetSeconds_;
  }

 private:
  DateTime start_;
  int utcOffsetSeconds_;
  double elapsedSeconds_ = 0;
  std::optional<DateTime> change_;
  int offsetAfterChange_ = 0;
};

}  // namespace rimguard
