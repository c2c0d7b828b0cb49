/*
 * Hands log lines to one replaceable sink shared by the whole program, or to standard error while
 * none is set. Fatal() bypasses the sink and aborts.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace rimguard {
namespace {

LogSink& CurrentSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void LogLine(std::string_view line) {
  if (CurrentSink()) {
    CurrentSink()(line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

void Fatal(std::string_view reason) {
  fmt::print(stderr, "Fatal: {}\n", reason);
  std::abort();
}

}  // namespace rimguard
