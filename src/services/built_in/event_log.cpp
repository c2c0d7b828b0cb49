/*
 * Writes each event as one line of JSON to a sink, such as the file opened here. Attribution
 * tokens and revenue events take the same path through Send() as analytics events.
 */
#include "services/built_in/event_log.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace rimguard {

EventSink OpenEventFile(const std::string& path) {
  std::FILE* opened = std::fopen(path.c_str(), "w");
  if (!opened) {
    Log("The events file {} cannot be written", path);
    return {};
  }
  // The copies of the sink share the file, and the last one to go closes it.
  const std::shared_ptr<std::FILE> file(opened, [](std::FILE* done) { std::fclose(done); });
  return [file](const std::string& line) {
    std::fprintf(file.get(), "%s\n", line.c_str());
    std::fflush(file.get());
  };
}

void EventLog::CheckDependencies(std::function<void(int status)> done) {
  // Posted, so done runs at a later Deliver() and not inside this call.
  replies_.Post([done = std::move(done)] { done(kAvailable); });
}

void EventLog::Track(std::string_view token, int level) {
  Send("attribution", level, {{"token", token}});
}

void EventLog::Send(std::string_view name, int level, const Params& params) {
  if (!sink_) return;
  using Json = nlohmann::ordered_json;
  Json event{{"event", name}, {"level", level}, {"params", Json::object()}};
  for (const Param& param : params.list) {
    std::visit([&](const auto& value) { event["params"][param.name] = value; }, param.value);
  }
  // Invalid UTF-8 is replaced, where the default handler would throw.
  sink_(event.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace rimguard
