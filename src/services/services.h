#pragma once

#include "services/adverts.h"
#include "services/analytics.h"
#include "services/calendar.h"
#include "services/device.h"
#include "services/preferences.h"
#include "services/push_notifications.h"
#include "services/tuning_source.h"

namespace rimguard {

// Everything the game asks of the world outside it. The services must outlive the game, and call
// it back only on its own thread, between frames.
struct Services {
  Preferences& preferences;
  const TuningSource& tuningSource;
  const Calendar& calendar;
  Adverts& adverts;
  Analytics& analytics;
  Attribution& attribution;
  RevenueReporting& revenue;
  PushNotifications& push;
  StoreReview& review;
  Haptics& haptics;
  Links& links;
};

}  // namespace rimguard
