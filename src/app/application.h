#pragma once

#include "engine/scene/world.h"
#include "services/built_in/event_log.h"
#include "services/built_in/json_preferences.h"
#include "services/built_in/quiet_services.h"
#include "services/built_in/stand_in_adverts.h"
#include "services/services.h"

namespace rimguard {

// What a window, a page or a test provides. It must outlive the Application.
struct Host {
  SaveStore& save;
  const TuningSource& tuning;
  const Calendar& calendar;
  Haptics& haptics;
  Links& links;
  EventSink events;
};

// One launch of the game, with no window, renderer or sound device. This is where the services are
// chosen: to connect a real one, make it a member here and put it in `services_`.
class Application {
 public:
  explicit Application(const Host& host);

  World& world() { return world_; }
  StandInAdverts& adverts() { return adverts_; }

  // Runs one frame, and writes the save if the frame asked for that.
  void Tick(double realSeconds);

 private:
  Replies replies_;
  JsonPreferences preferences_;
  StandInAdverts adverts_{replies_};
  EventLog events_;
  DecliningPush push_{replies_};
  SilentReview review_{replies_};
  Services services_;
  World world_;
};

}  // namespace rimguard
