/*
 * Runs kill trials one after another until the given minutes are over, then prints the totals and
 * turns them into the exit status. Tunings() fixes the list of tunings, Run() goes round that list
 * and hands each trial its save, seed and clock, and Now() works out the clock. Trials of one
 * tuning share one save file, so each goes on from what the trial before it left on disk.
 */
#include <fmt/chrono.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "playtest/kill_trial.h"

// Kills the game again and again at random moments of play, on one save for each tuning, and
// checks that every next start finds all that had been saved.
namespace rimguard {
namespace {

struct Tuning {
  std::string name;
  std::string file;
};

std::vector<Tuning> Tunings(const std::filesystem::path& folder) {
  std::vector<Tuning> tunings = {{"default", ""}};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    tunings.push_back({entry.path().stem().string(), entry.path().string()});
  }
  // The folder is listed in no fixed order, so sorting makes a seed meet the same tuning in every
  // run over the same files. The first entry, which has no file, stays in front.
  std::sort(tunings.begin() + 1, tunings.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return tunings;
}

// The game's clock moves two hours on at each trial, so that days and sales pass too.
std::string Now(int trial) {
  // Twelve steps make a day: 12 * 2 * 3600 = 86400 seconds.
  const std::time_t start = 1'772'366'400 + std::time_t{trial} * 2 * 3600;
  return fmt::format("{:%FT%T}", fmt::gmtime(start));
}

int Run(double minutes, const std::string& folder, const std::string& tuningFolder, double most) {
  std::filesystem::create_directories(folder);
  const std::vector<Tuning> tunings = Tunings(tuningFolder);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(minutes * 60);
  int trials = 0, midWrite = 0, writes = 0, faults = 0;
  // The time is looked at only between trials, so the last one may run past the end.
  for (; std::chrono::steady_clock::now() < end; ++trials) {
    const Tuning& tuning = tunings[trials % tunings.size()];
    // The clock counts rounds, not trials. With three tunings, trials 0, 1 and 2 all get Now(0),
    // and trial 3 takes the first save again with Now(1), two hours later for that save.
    const KillTrialResult result =
        RunKillTrial({.saveFile = fmt::format("{}/{}.json", folder, tuning.name),
                      .tuningFile = tuning.file,
                      .seed = trials + 1,
                      .mostSecondsBeforeKill = most,
                      .now = Now(trials / static_cast<int>(tunings.size()))});
    writes += result.writes;
    midWrite += result.midWrite ? 1 : 0;
    if (!result.fault.empty()) {
      ++faults;
      fmt::print("kill {} ({} tuning, seed {}): {}\n", trials + 1, tuning.name, trials + 1,
                 result.fault);
    }
    if ((trials + 1) % 50 == 0) fmt::print("{} kills so far, {} faults\n", trials + 1, faults);
  }
  fmt::print("{} kills, {} of them during a write, after {} writes in all: {} faults\n", trials,
             midWrite, writes, faults);
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) {
  double minutes = 1;
  double most = 3;
  std::string folder = "build/kills";
  std::string tunings = "tuning";
  CLI::App command("Kills Rimguard at random moments of play and checks each next start.");
  command.add_option("--minutes", minutes, "How long to go on")->capture_default_str();
  command.add_option("--folder", folder, "Where the saves and logs go")->capture_default_str();
  command.add_option("--tunings", tunings, "A folder of tuning files")->capture_default_str();
  command.add_option("--most-seconds", most, "The latest kill after a start")
      ->capture_default_str();
  CLI11_PARSE(command, argc, argv);
  return rimguard::Run(minutes, folder, tunings, most);
}
