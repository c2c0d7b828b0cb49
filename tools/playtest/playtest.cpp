/*
 * Runs the real Application without a window and stands in for what surrounds it: files, calendar,
 * log, events and screen. The constructor loads the tuning, opens the event file, writes a
 * prepared save if one is asked for, and then launches. Frame moves the calendar and the game by
 * the same step, and the waits are built on it. A relaunch replaces the save objects, the
 * application and the offscreen context, while the files, calendar, tuning, events and statistics
 * carry on.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "game/common/migration.h"
#include "game/common/save_check.h"
#include "game/common/saved_keys.h"
#include "offscreen/offscreen_context.h"
#include "playtest/script.h"

namespace rimguard {
namespace {

DateTime StartTime(const std::string& text) {
  const std::optional<DateTime> time = ParseDateTime(text);
  if (!time) throw PlaytestError(text + " is not a time such as 2026-03-01T12:00:00");
  return *time;
}

// The result is kept in files_ for the life of the Playtest, so that a save in memory also
// outlives a relaunch.
std::unique_ptr<Files> MakeFiles(const PlaytestOptions& options) {
  if (options.saveFile.empty()) return std::make_unique<MemoryFiles>();
  return std::make_unique<DiskFiles>(DiskFiles::Survives::kKill);
}

// PrepareSave and Launch must agree on this path, or the launch would not find the prepared save.
std::string SavePath(const PlaytestOptions& options) {
  return options.saveFile.empty() ? "save.json" : options.saveFile;
}

// Tells the watcher of each write.
class WatchedSave final : public SaveStore {
 public:
  using Watcher = std::function<void(const std::string& text, bool landed)>;

  WatchedSave(SaveStore& save, Watcher watcher) : save_(save), watcher_(std::move(watcher)) {}

  std::string Load() override { return save_.Load(); }
  bool Write(const SaveText& made) override {
    // The text is made once, so the watcher and the store get the same one. A write that fails is
    // announced with false and never followed by true.
    const std::string text = made();
    watcher_(text, false);
    const bool landed = save_.Write([&text] { return text; });
    if (landed) watcher_(text, true);
    return landed;
  }

 private:
  SaveStore& save_;
  Watcher watcher_;
};

}  // namespace

// The sink writes into `lines`, so they must outlive the tap; in Playtest, log_ is declared before
// logTap_ for that. The destructor puts the previous sink back, so Playtests that overlap must end
// in reverse order.
Playtest::LogTap::LogTap(std::vector<std::string>& lines)
    : previous_(SetLogSink([&lines](std::string_view line) {
        lines.emplace_back(line);
        fmt::print(stderr, "{}\n", line);
      })) {}

Playtest::Playtest(PlaytestOptions options)
    : options_(std::move(options)),
      calendar_(StartTime(options_.now)),
      files_(MakeFiles(options_)) {
  LoadTuning();
  // Opened before the launch, so that the file also gets the events of the launch itself.
  if (!options_.eventsFile.empty()) {
    eventsFile_ = OpenEventFile(options_.eventsFile);
    if (!eventsFile_) throw PlaytestError("");
  }
  if (options_.level != 0 || options_.prepareSave) PrepareSave();
  Launch();
}

// Defined here because the header merely declares OffscreenContext, and unique_ptr needs the whole
// type to delete it.
Playtest::~Playtest() = default;

// A fault has been logged, so the error has nothing to add.
void Playtest::LoadTuning() {
  const bool loaded = options_.tuningFile.empty() ? tuning_.Load("of the test", options_.tuning)
                                                  : tuning_.LoadFile(options_.tuningFile);
  if (!loaded) throw PlaytestError("");
}

// Works on a SaveFile of its own, which is gone again before Launch opens the same path.
void Playtest::PrepareSave() {
  SaveFile file(*files_, SavePath(options_), IsSaveOfThisGame);
  JsonPreferences preferences(file);
  SavedState prepared(preferences, calendar_);
  // The order decides who wins: the initial values come first, then the level, then prepareSave,
  // which may change both.
  InitializeSavedState(prepared, RemoteVariables());
  if (options_.level != 0) prepared.SetInt(key::kLevel, options_.level);
  if (options_.prepareSave) options_.prepareSave(prepared);
  prepared.Save();
  preferences.EndFrame(0);
}

void Playtest::Launch() {
  // While this is set, Frame draws nothing, so the frames spent in the loader are left out of the
  // drawing statistics.
  launching_ = true;
  save_ = std::make_unique<SaveFile>(*files_, SavePath(options_), IsSaveOfThisGame);
  SaveStore* store = save_.get();
  if (options_.watchSave) {
    watchedSave_ = std::make_unique<WatchedSave>(*save_, options_.watchSave);
    store = watchedSave_.get();
  }
  const EventSink record = [this](const std::string& line) {
    if (options_.keepEvents) events_.push_back(line);
    if (eventsFile_) eventsFile_(line);
  };
  // Building the application is timed and counted as a scene load.
  stats_.CountSceneLoad(Milliseconds([&] {
    application_ =
        std::make_unique<Application>(Host{*store, tuning_, calendar_, *this, *this, record});
  }));
  world().Shared<Screen>().Resize(options_.size);
  // The first line of a script meets the opening panel, not the loader.
  if (!WaitFor([this] { return world().sceneIndex() != 0; })) {
    throw PlaytestError("the game never left its loader scene");
  }
  if (!options_.scene.empty()) OpenChosenScene();
  Frame();
  // The launch ends with its first drawing, as a window's does.
  if (options_.drawEvery > 0) Draw();
  launching_ = false;
}

void Playtest::OpenChosenScene() {
  const std::optional<int> scene = world().FindScene(options_.scene);
  if (!scene) throw PlaytestError("there is no scene named " + options_.scene);
  world().ForceScene(*scene);
}

void Playtest::Relaunch() {
  // The adverts belong to the application, so their mode would be lost with it. It is set again
  // after the launch, which itself runs with the new application's own mode.
  const StandInAdverts::Mode mode = adverts().mode;
  offscreen_.reset();
  application_.reset();
  Launch();
  adverts().mode = mode;
}

std::string Playtest::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::ostringstream printed;
  RunScript(*this, lines, printed);
  return printed.str();
}

void Playtest::Frame() {
  // Scene count and panels are noted before the tick, to tell afterwards what this frame brought.
  // The panels are gathered just for drawing runs, and outside the timed part.
  const int loads = world().scenesLoaded();
  const bool drawing = options_.drawEvery > 0 && !launching_;
  const std::vector<std::string> panelsBefore =
      drawing ? ShownPanels() : std::vector<std::string>();
  calendar_.Advance(kFrameSeconds);
  const double milliseconds = Milliseconds([this] { application_->Tick(kFrameSeconds); });
  const bool loaded = world().scenesLoaded() != loads;
  stats_.CountFrame(milliseconds, loaded);
  if (drawing) DrawIfDue(milliseconds, loaded, panelsBefore);
}

void Playtest::DrawIfDue(double updateMilliseconds, bool loadedScene,
                         const std::vector<std::string>& panelsBefore) {
  const std::vector<std::string> panels = ShownPanels();
  const bool newPanel = std::any_of(panels.begin(), panels.end(), [&](const std::string& panel) {
    return std::find(panelsBefore.begin(), panelsBefore.end(), panel) == panelsBefore.end();
  });
  // The counter goes up only on frames with neither a new scene nor a new panel, and each drawing
  // here resets it. With drawEvery 3, two plain frames pass and the third is drawn.
  if (!loadedScene && !newPanel && ++framesSinceDrawing_ < options_.drawEvery) return;
  framesSinceDrawing_ = 0;
  const double drawing = Milliseconds([this] { Draw(); });
  stats_.CountDrawnFrame(updateMilliseconds + drawing, drawing, loadedScene);
}

void Playtest::Wait(double seconds) {
  WaitFor([] { return false; }, seconds);
}

// Tests the condition before each frame and once more after the last, so one that already holds
// costs no frame. The time is rounded to whole frames: 0.5 s gives 30, and 0.005 s gives none,
// which leaves a single test.
bool Playtest::WaitFor(const std::function<bool()>& condition, double seconds) {
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) {
    if (condition()) return true;
    Frame();
  }
  return condition();
}

void Playtest::Until(std::string_view name, double seconds) {
  if (WaitFor([&] { return IsShown(name); }, seconds)) return;
  throw PlaytestError(fmt::format("{} was not shown within {} s: {}", name, seconds, State()));
}

std::vector<std::string> Playtest::EventsNamed(std::string_view name) const {
  // The closing quote and comma keep longer names out: "win" matches {"event":"win",... but not
  // {"event":"winner",... The event must be the line's first field and have another after it.
  const std::string start = fmt::format(R"({{"event":"{}",)", name);
  std::vector<std::string> named;
  for (const std::string& event : events_) {
    if (event.starts_with(start)) named.push_back(event);
  }
  return named;
}

// Made at first use, so a run that never draws needs no context; after a relaunch the next use
// makes a new one.
OffscreenContext& Playtest::offscreen() {
  if (!offscreen_) offscreen_ = std::make_unique<OffscreenContext>();
  return *offscreen_;
}

void Playtest::Draw() {
  offscreen().Draw(world());
  stats_.CountDrawing(offscreen().renderer().stats());
}

void Playtest::PassOverDrawing() { Renderer::PassOver(world()); }

Picture Playtest::Capture() {
  Picture picture = offscreen().Capture(world());
  stats_.CountDrawing(offscreen().renderer().stats());
  return picture;
}

void Playtest::LoseContext() { offscreen().renderer().OnContextLost(); }

void Playtest::Shot(const std::string& path) {
  if (!WritePng(Capture(), path)) throw PlaytestError("cannot write " + path);
}

}  // namespace rimguard
