#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace rimguard {

using LogSink = std::function<void(std::string_view line)>;

// Sends log lines to `sink` instead of the standard error stream. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

// Stops the program over a mistake in its own code or assets. Never for outside input.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace rimguard
