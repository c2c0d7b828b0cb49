#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace rimguard {

// Collects the log for as long as it lives.
class CapturedLog {
 public:
  CapturedLog()
      : previous_(SetLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
  CapturedLog(const CapturedLog&) = delete;
  ~CapturedLog() { SetLogSink(previous_); }

  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace rimguard
