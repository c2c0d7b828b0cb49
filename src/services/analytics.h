#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rimguard {

// One named value of an event. Write a set of them as {{"Type", "Coin"}, {"Count", 3}}.
struct Param {
  Param(std::string_view name, int value) : name(name), value(value) {}
  Param(std::string_view name, double value) : name(name), value(value) {}
  Param(std::string_view name, std::string_view value) : name(name), value(std::string(value)) {}

  std::string name;
  std::variant<int, double, std::string> value;
};

// Wraps the list so that {{"a", "b"}} can only mean one parameter.
struct Params {
  Params() = default;
  Params(std::initializer_list<Param> params) : list(params) {}

  std::vector<Param> list;
};

struct Transaction {
  int level = 0;
  // Negative when the player spends.
  int amount = 0;
  // After the change.
  int balance = 0;
  std::string_view reason;
  std::string_view currency = "Gem";
};

// What the player does. A service whose network has typed calls overrides those too.
class Analytics {
 public:
  virtual ~Analytics() = default;

  void Event(std::string_view name, int level, const Params& params = {}) {
    Send(name, level, params);
  }
  virtual void LevelStarted(int level) { Send("level_started", level, {}); }
  virtual void LevelCompleted(int level, const Params& params) {
    Send("level_completed", level, params);
  }
  virtual void LevelFailed(int level, const Params& params) { Send("level_failed", level, params); }
  virtual void Report(const Transaction& transaction);

 private:
  virtual void Send(std::string_view name, int level, const Params& params) = 0;
};

// Tells the network that brought the player how far he got.
class Attribution {
 public:
  virtual ~Attribution() = default;

  // Tracks the level's token if it is one of the build's milestones.
  void LevelWon(int level);

 private:
  virtual void Track(std::string_view token, int level) = 0;
};

// The service that collects crashes and advert revenue.
class RevenueReporting {
 public:
  static constexpr int kAvailable = 0;

  virtual ~RevenueReporting() = default;

  virtual void CheckDependencies(std::function<void(int status)> done) = 0;
  virtual void StartCrashReporting() = 0;
  virtual void LogEvent(std::string_view name, const Params& params) = 0;
};

}  // namespace rimguard
