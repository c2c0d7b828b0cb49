/*
 * Turns lines of text into actions on a Playtest. RunScript reads the lines one at a time and
 * RunLine splits each at white space: the first word picks a row of kCommands, and the rest go
 * into a Call, which the row's function reads as numbers, points or names. The same table feeds
 * ScriptHelp, so a new row is both run and listed. Bad input surfaces as a PlaytestError, to which
 * RunScript adds the line number.
 */
#include "playtest/script.h"

#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "playtest/bot/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "services/text_values.h"

namespace rimguard {
namespace {

using Mode = StandInAdverts::Mode;

// The arguments of a line, which is being run by `play`.
struct Call {
  Playtest& play;
  std::ostream& out;
  std::vector<std::string> words;

  // No reader here checks `index`: the word limits in kCommands must already have ruled out a
  // missing word.
  float Number(std::size_t index) const {
    const std::optional<float> number = ParseFloat(words[index]);
    if (!number) throw PlaytestError(words[index] + " is not a number");
    return *number;
  }
  int Whole(std::size_t index) const {
    const std::optional<int> number = ParseInt(words[index]);
    if (!number) throw PlaytestError(words[index] + " is not a whole number");
    return *number;
  }
  double Seconds(std::size_t index) const {
    if (Number(index) < 0) throw PlaytestError("time cannot run backwards");
    return Number(index);
  }
  Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

  // The first `count` words: names and paths may hold spaces.
  std::string Name(std::size_t count) const {
    // Joins with single spaces, so a run of spaces within a name comes out as one. Needs at least
    // one word.
    std::string name = words[0];
    for (std::size_t i = 1; i < count; ++i) name += ' ' + words[i];
    return name;
  }
  std::string Name() const { return Name(words.size()); }
};

void Until(const Call& call) {
  const std::size_t last = call.words.size() - 1;
  // A last word that is a number is taken as the time, even if it was meant as part of the name:
  // `until Level 5` waits for "Level" with 5 seconds, and `until Level 5 10` waits for "Level 5"
  // with 10.
  if (last == 0 || !ParseFloat(call.words[last])) return call.play.Until(call.Name());
  call.play.Until(call.Name(last), call.Seconds(last));
}

void Tap(const Call& call) {
  // Two words of which the first is a number are a point, so `tap 3 stars` fails on "stars" and is
  // not tried as a name.
  if (call.words.size() == 2 && ParseFloat(call.words[0])) return call.play.Tap(call.Point(0));
  call.play.Tap(call.Name());
}

// For tests that press the real window or page.
void Where(const Call& call) {
  const Vec2 position = call.play.Where(call.Name());
  // The flush lets a program at the other end of a pipe read the answer before the next line runs.
  call.out << position.x << ' ' << position.y << std::endl;
}

void Ads(const Call& call) {
  constexpr std::pair<std::string_view, Mode> kModes[] = {{"finish", Mode::kFinish},
                                                          {"skip", Mode::kSkip},
                                                          {"fail", Mode::kFail},
                                                          {"none", Mode::kNone}};
  for (const auto& [word, mode] : kModes) {
    if (word != call.words[0]) continue;
    call.play.adverts().mode = mode;
    return;
  }
  throw PlaytestError("expected: ads finish|skip|fail|none");
}

struct Command {
  std::string_view name;
  std::string_view arguments;
  // Both limits are inclusive and leave out the command's own name.
  std::size_t fewestWords = 0;
  std::size_t mostWords = 0;
  void (*run)(const Call&) = nullptr;
};

constexpr std::size_t kAny = SIZE_MAX;

constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](const Call& c) { c.play.Wait(c.Seconds(0)); }},
    {"until", "NAME [SECONDS]", 1, kAny, Until},
    {"tap", "NAME | X Y", 1, kAny, Tap},
    {"swipe", "X0 Y0 X1 Y1", 4, 4, [](const Call& c) { c.play.Swipe(c.Point(0), c.Point(2)); }},
    {"ads", "finish|skip|fail|none", 1, 1, Ads},
    {"autoplay", "LEVELS", 1, 1, [](const Call& c) { Autoplay(c.play, c.Whole(0)); }},
    {"monkey", "SECONDS SEED", 2, 2,
     [](const Call& c) { RunMonkey(c.play, c.Seconds(0), c.Whole(1)); }},
    {"shot", "FILE.png", 1, kAny, [](const Call& c) { c.play.Shot(c.Name()); }},
    {"where", "NAME", 1, kAny, Where},
    {"state", "", 0, 0, [](const Call& c) { c.out << c.play.State() << std::endl; }},
    {"stats", "", 0, 0, [](const Call& c) { c.out << c.play.Stats() << std::endl; }},
};

void RunLine(Playtest& play, const std::string& line, std::ostream& out) {
  std::istringstream words(line);
  std::string name;
  if (!(words >> name) || name.starts_with('#')) return;
  Call call{play, out};
  for (std::string word; words >> word;) call.words.push_back(word);

  for (const Command& command : kCommands) {
    if (command.name != name) continue;
    // Checked before the call, since the functions index `words` freely; Until would even wrap
    // below zero on an empty list.
    if (call.words.size() < command.fewestWords || call.words.size() > command.mostWords) {
      throw PlaytestError(fmt::format("expected: {} {}", name, command.arguments));
    }
    return command.run(call);
  }
  throw PlaytestError("there is no command " + name);
}

}  // namespace

void RunScript(Playtest& play, std::istream& lines, std::ostream& out) {
  int number = 1;
  // Skipped lines count too, so the number matches the one an editor shows.
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      RunLine(play, line, out);
    } catch (const PlaytestError& error) {
      // The rethrow ends the script, but what earlier lines did to `play` stays done.
      throw PlaytestError(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

std::string ScriptHelp() {
  std::string help = "Script lines:\n";
  for (const Command& command : kCommands) {
    help += fmt::format("  {} {}\n", command.name, command.arguments);
  }
  return help;
}

}  // namespace rimguard
