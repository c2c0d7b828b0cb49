#pragma once

#include <functional>
#include <string>
#include <utility>

#include "services/analytics.h"
#include "services/built_in/replies.h"

namespace rimguard {

// Receives each event as one line of JSON: {"event": …, "level": …, "params": {…}}.
using EventSink = std::function<void(const std::string& line)>;

// A sink that starts the file afresh. Empty, after a log line, if the file cannot be written.
EventSink OpenEventFile(const std::string& path);

// Analytics, attribution and revenue as lines to a sink. Without one they are dropped.
class EventLog final : public Analytics, public Attribution, public RevenueReporting {
 public:
  EventLog(Replies& replies, EventSink sink) : replies_(replies), sink_(std::move(sink)) {}

  void CheckDependencies(std::function<void(int status)> done) override;
  void StartCrashReporting() override {}
  void LogEvent(std::string_view name, const Params& params) override { Send(name, 0, params); }

 private:
  void Send(std::string_view name, int level, const Params& params) override;
  void Track(std::string_view token, int level) override;

  Replies& replies_;
  EventSink sink_;
};

}  // namespace rimguard
