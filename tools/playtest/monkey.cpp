/*
 * Plays random acts until enough simulated time has passed, and looks after each act whether the
 * game still moves on. All choices draw from one Random made from the seed, so an added, removed
 * or reordered draw changes what a given seed plays. Each act runs at least one frame, which moves
 * the calendar that ends the loop.
 */
#include "playtest/monkey.h"

#include <string>
#include <utility>
#include <vector>

#include "game/common/saved_keys.h"
#include "game/level/game_controller.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

using Mode = StandInAdverts::Mode;

constexpr int kDeadEndSeconds = 30;
// kFinish stands twice, which gives it two of the six entries to pick from.
constexpr Mode kAdvertModes[] = {Mode::kCard, Mode::kFinish, Mode::kFinish,
                                 Mode::kSkip, Mode::kFail,   Mode::kNone};

Vec2 AnyPoint(Random& random) { return {random.Range(0, 1), random.Range(0, 1)}; }

void PressAnyButton(Playtest& play, Random& random) {
  std::vector<std::string> buttons = play.PressableButtons();
  // Pausing at every chance, it would never see the end of a level.
  if (random.Below(10) > 0) std::erase(buttons, "PauseGame");
  if (!buttons.empty()) play.Tap(random.Pick(buttons));
}

void Act(Playtest& play, Random& random) {
  const int roll = random.Below(100);
  if (roll < 35) {
    PressAnyButton(play, random);
  } else if (roll < 55) {
    play.Tap(AnyPoint(random));
  } else if (roll < 93) {
    // Drawn in a statement of its own, because C++ leaves the order of two draws within one
    // argument list open.
    const Vec2 from = AnyPoint(random);
    play.Swipe(from, AnyPoint(random));
  } else if (roll < 95) {
    play.PauseApp();
  } else {
    play.adverts().mode = random.Pick(kAdvertModes);
  }
  // Now and then the next act follows at once, like a double tap.
  play.Frame();
  if (random.Below(4) > 0) play.Wait(random.Range(0, 1));
}

// Changes whenever the game moves on.
std::string Progress(Playtest& play) {
  const Ref<GameController> level = play.game().level;
  std::string progress = fmt::format("{} {}", play.world().scenesLoaded(),
                                     level ? level->shotNumber + level->FaulCount : 0);
  for (const std::string& panel : play.ShownPanels()) progress += panel;
  for (const std::string& text : play.ShownTexts()) progress += text;
  return progress;
}

}  // namespace

void RunMonkey(Playtest& play, double seconds, int seed) {
  Random random(seed);
  const Mode modeBefore = play.adverts().mode;
  const DateTime start = play.calendar().Now();
  DateTime lastSignOfLife = start;
  std::string progress;
  while (static_cast<double>(play.calendar().Now().milliseconds - start.milliseconds) <
         seconds * 1000) {
    Act(play, random);
    // After this, `before` holds the last pass's progress and `progress` the new one. On the first
    // pass the old one is empty, which counts as moving on.
    const std::string before = std::exchange(progress, Progress(play));
    const DateTime now = play.calendar().Now();
    // A pressable button is a sign of life even when nothing changes.
    if (progress != before || !play.PressableButtons().empty()) lastSignOfLife = now;
    if (lastSignOfLife.SecondsUntil(now) >= kDeadEndSeconds) {
      throw PlaytestError("the monkey met a dead end: " + play.State());
    }
    if (play.saved().GetInt(key::kGems) < 0) {
      throw PlaytestError("the gem balance is negative: " + play.State());
    }
  }
  // Reached on a normal end; after a throw the last random mode stays.
  play.adverts().mode = modeBefore;
}

}  // namespace rimguard
