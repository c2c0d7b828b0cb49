/*
 * Forks a child that plays with monkey input, kills it at a random moment and checks that the next
 * start finds what was saved. The child reports through a pipe in lines that begin with started,
 * begun, landed or fault, and its saves are named there by hash. The parent collects the lines
 * with Listen() and sums them up with Parse(). If no fault has turned up, NextStartFault()
 * compares the disk with that report and starts the game again in the parent's own process.
 */
#include "playtest/kill_trial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>

#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/valuables.h"

namespace rimguard {
namespace {

// Simulated seconds of monkey play between two looks at the disk.
constexpr double kSliceSeconds = 5;
constexpr double kMostStartSeconds = 120;
constexpr std::string_view kStarted = "started";
// One of these in the log of the next start is a fault, even if the game came up.
constexpr std::string_view kRecoveryWords[] = {"cannot be read", "is missing", "Could not",
                                               "Corrupt"};

std::uint64_t Hash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  // The cast keeps a byte above 127 from turning negative and flipping the upper bits of the hash.
  for (const char letter : text)
    hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
  return hash;
}

std::string HashText(const std::optional<std::string>& text) {
  // A hash is 16 hex digits, so it cannot be mistaken for the word that marks a missing save.
  return text ? fmt::format("{:016x}", Hash(*text)) : "none";
}

// The text that the next start will read: the save, or a draft that never got renamed.
std::optional<std::string> WhatTheNextStartReads(const std::string& path) {
  DiskFiles files;
  // The draft counts only where there is no save; beside a save it is ignored.
  return files.Exists(path) ? files.Read(path) : files.Read(path + ".new");
}

void Tell(int pipe, std::string line) {
  // A line break inside an error message would make the parent read one report as two.
  std::replace(line.begin(), line.end(), '\n', ' ');
  line += '\n';
  // A pipe takes a short line whole.
  [[maybe_unused]] const ssize_t written = write(pipe, line.data(), line.size());
}

// Tells the parent of each write of the save, and of any that takes a payment with nothing for it.
class WriteWatch {
 public:
  WriteWatch(int pipe, const std::optional<std::string>& text) : pipe_(pipe), last_(text) {}

  void Saw(const std::string& text, bool landed) {
    Tell(pipe_, fmt::format("{} {}", landed ? "landed" : "begun", HashText(text)));
    if (!landed) return;
    // Payments are judged between two texts that both landed. A write that has only begun does not
    // move `last_`.
    const std::string paid = PaidForNothing(SaveReader(last_).saved(), SaveReader(text).saved());
    if (!paid.empty()) Tell(pipe_, "fault A write took a payment with nothing for it: " + paid);
    // This ends the child without running destructors, so the game gets no chance to save again
    // and cover up the fault.
    if (!paid.empty()) _exit(1);
    last_ = text;
  }

 private:
  int pipe_;
  std::optional<std::string> last_;
};

// Runs in the child until the kill.
[[noreturn]] void PlayUntilKilled(const KillTrialOptions& options, int pipe) {
  try {
    // The watch takes in the disk before the game starts, since the start itself may write.
    WriteWatch watch(pipe, WhatTheNextStartReads(options.saveFile));
    Playtest play(
        {.now = options.now,
         .saveFile = options.saveFile,
         .tuningFile = options.tuningFile,
         .watchSave = [&watch](const std::string& text, bool landed) { watch.Saw(text, landed); }});
    Tell(pipe, std::string(kStarted));
    for (int slice = 0;; ++slice) {
      // Each slice has its own seed: trial seed 7 plays 7000, 7001 and so on.
      RunMonkey(play, kSliceSeconds, options.seed * 1000 + slice);
      const SaveReader disk(WhatTheNextStartReads(options.saveFile));
      const std::string unsaved = ValuablesDiffer(play.saved(), disk.saved());
      // After each slice, what the game holds in memory must match what a start would read from
      // disk.
      if (!unsaved.empty()) Tell(pipe, "fault The game held what it had not saved: " + unsaved);
      if (!unsaved.empty()) _exit(1);
    }
  } catch (const std::exception& error) {
    Tell(pipe, fmt::format("fault {}", error.what()));
  }
  _exit(1);
}

// What the child said until `seconds` had passed, until it closed the pipe, or until it said a line
// that begins with `until`.
std::string Listen(int pipe, double seconds, std::string_view until = {}) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::milliseconds(std::llround(seconds * 1000));
  std::string said;
  char block[4096];
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    // The wait is rounded down to whole milliseconds, so one is added to keep the last fraction
    // from spinning with a wait of 0. A timeout goes back to the loop's own check of the clock.
    if (poll(&waiting, 1, static_cast<int>(left) + 1) <= 0) continue;
    const ssize_t count = read(pipe, block, sizeof block);
    // A count of 0 means that the child's end of the pipe is closed.
    if (count <= 0) break;
    said.append(block, static_cast<std::size_t>(count));
    // The whole text is searched because a line may arrive in two blocks. The added line break
    // lets the very first line match too.
    if (!until.empty() && ("\n" + said).find(fmt::format("\n{}", until)) != std::string::npos)
      break;
  }
  return said;
}

struct ChildReport {
  std::string fault;
  std::string landed;
  std::optional<std::string> begun;
  int writes = 0;
};

// If no write landed, the save from before the trial is still the one to expect. The lines begun
// A, landed A, begun B leave A as landed, B as begun and one write.
ChildReport Parse(const std::string& said, std::string landedBefore) {
  ChildReport report{.landed = std::move(landedBefore)};
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "fault") report.fault = rest;
    if (word == "begun") report.begun = rest;
    if (word != "landed") continue;
    report.landed = rest;
    report.begun.reset();
    ++report.writes;
  }
  return report;
}

std::string NextStartFault(const KillTrialOptions& options, const ChildReport& report) {
  // The text is read before the game starts below, as that start may write the save anew.
  const std::optional<std::string> text = WhatTheNextStartReads(options.saveFile);
  const std::string found = HashText(text);
  // The kill can fall after a write has reached the disk but before the child has said so, so the
  // write under way is accepted as well as the last that landed.
  if (found != report.landed && found != report.begun) {
    return fmt::format(
        "the save on disk ({}) is neither the last that landed ({}) nor the one "
        "under way ({})",
        found, report.landed, report.begun.value_or("none"));
  }
  const std::optional<DateTime> start = ParseDateTime(options.now);
  PlaytestOptions next{.saveFile = options.saveFile, .tuningFile = options.tuningFile};
  if (start)
    next.now = fmt::format("{:%FT%T}", fmt::gmtime(start->PlusHours(1).milliseconds / 1000));
  Playtest play(next);
  for (const std::string& line : play.log()) {
    for (const std::string_view words : kRecoveryWords) {
      if (line.find(words) != std::string::npos) return "the next start said: " + line;
    }
  }
  const std::string lost = ValuablesDiffer(SaveReader(text).saved(), play.saved());
  return lost.empty() ? "" : "the next start did not find what was saved: " + lost;
}

// So that the next trial on the same save does not overwrite it.
std::string KeepLogAside(const KillTrialOptions& options) {
  const std::string log = options.saveFile + ".log";
  const std::string aside = fmt::format("{}.kill-{}.log", options.saveFile, options.seed);
  // If the log cannot be renamed, the message names it where it still lies.
  return std::rename(log.c_str(), aside.c_str()) == 0 ? aside : log;
}

}  // namespace

KillTrialResult RunKillTrial(const KillTrialOptions& options) {
  // This must be read before the fork, while no child can change the save.
  const std::string before = HashText(WhatTheNextStartReads(options.saveFile));
  int pipes[2];
  if (pipe(pipes) != 0) return {.fault = "no pipe to the child"};
  const int log = open((options.saveFile + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Text still in the buffers would be copied into the child and could come out twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // A parent stopped by hand takes its child with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(pipes[0]);
    if (log >= 0) dup2(log, STDERR_FILENO);
    PlayUntilKilled(options, pipes[1]);
  }
  // As long as the parent held this end open, Listen() would never see the pipe close.
  close(pipes[1]);
  if (log >= 0) close(log);
  if (child < 0) return {.fault = "no child process"};
  // One kill in four may come while the game is still starting; the others count from its start,
  // however long a busy machine takes over it.
  Random random(options.seed);
  const bool duringStart = random.Below(4) == 0;
  // Lines that arrive in the same block as the awaited one are kept, so no early write is lost.
  std::string said = duringStart ? "" : Listen(pipes[0], kMostStartSeconds, kStarted);
  said += Listen(pipes[0], random.Range(0, 1) * options.mostSecondsBeforeKill);
  kill(child, SIGKILL);
  int status = 0;
  // Once the child is gone, all that it said is in the pipe. The last Listen() collects the rest
  // and normally stops at the closed end, well within its 0.1 seconds.
  waitpid(child, &status, 0);
  said += Listen(pipes[0], 0.1);
  close(pipes[0]);

  const ChildReport report = Parse(said, before);
  KillTrialResult result{
      .fault = report.fault, .writes = report.writes, .midWrite = report.begun.has_value()};
  // Only the parent's own kill is a proper end. A crash or an exit without a report gets its fault
  // here.
  if (result.fault.empty() && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
    result.fault = fmt::format("the game stopped by itself, with status {}", status);
  }
  try {
    // The first fault found is kept, and the next start is tried only after a trial without one.
    if (result.fault.empty()) result.fault = NextStartFault(options, report);
  } catch (const std::exception& error) {
    result.fault = fmt::format("the next start failed: {}", error.what());
  }
  if (!result.fault.empty()) result.fault += " (see " + KeepLogAside(options) + ")";
  return result;
}

}  // namespace rimguard
