#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "game/common/game.h"
#include "offscreen/picture.h"
#include "playtest/frame_stats.h"
#include "services/built_in/calendars.h"
#include "services/built_in/json_tuning.h"
#include "services/save/save_file.h"

namespace rimguard {

class OffscreenContext;

// Thrown by whatever could not be done, with the reason.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
  // If not 0, the first launch finds a current save at this level.
  int level = 0;
  // Changes that save further.
  std::function<void(SavedState&)> prepareSave;
  // The text of a tuning file.
  std::string tuning = "{}";
  // The name of a scene to open in, whatever the saved level.
  std::string scene;
  std::string now = "2026-03-01T12:00:00";
  glm::ivec2 size{540, 960};
  // Without one the save lives in memory.
  std::string saveFile;
  // Replaces `tuning`.
  std::string tuningFile;
  std::string eventsFile;
  // Told of each write of the save as it starts, and again once it has landed.
  std::function<void(const std::string& text, bool landed)> watchSave;
  // Whether events() keeps every event. A long run that reads none can leave it off, so that its
  // memory does not grow with the events.
  bool keepEvents = true;
  // If not 0, every frame after the launch that loads a scene or first shows a panel is drawn, and
  // every drawEvery-th of the others, and the drawn frames' cost counts the drawing.
  int drawEvery = 0;
};

// Plays the real game without a window, at 60 simulated frames a second. Screen positions are
// fractions of the screen, from its top left.
class Playtest final : private Haptics, private Links {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kPatience = 60;

  explicit Playtest(PlaytestOptions options = {});
  ~Playtest() override;

  // Kills the game and starts it again on whatever it had saved.
  void Relaunch();
  // Runs the lines of a script (see script.h), and returns what they printed.
  std::string Run(std::string_view script);

  // Time.
  void Frame();
  void Wait(double seconds);
  // False if `seconds` pass first.
  bool WaitFor(const std::function<bool()>& condition, double seconds = kPatience);
  // Waits until that panel or button is shown.
  void Until(std::string_view name, double seconds = kPatience);

  // The player's hand. A tap takes two frames, a swipe seven.
  void Tap(std::string_view button);
  void Tap(Vec2 position);
  void Swipe(Vec2 from, Vec2 to);
  void PauseApp();

  // What the player sees. A panel's name is its hub field, a button's its operation.
  bool IsShown(std::string_view panelOrButton);
  bool CanPress(std::string_view button);
  // A screen position at which it can be pressed.
  Vec2 Where(std::string_view button);
  std::vector<std::string> ShownPanels();
  std::vector<std::string> ShownTexts();
  std::vector<std::string> PressableButtons();
  // Draws this frame offscreen; Shot() also writes it as a PNG.
  void Draw();
  // Counts the frame as drawn, for a run that measures everything but the drawing.
  void PassOverDrawing();
  void Shot(const std::string& path);
  Picture Capture();
  // Forgets what the renderer has put on the card, as a page's lost context does.
  void LoseContext();
  // One line of JSON each.
  std::string State();
  std::string Stats() const { return stats_.ToJson(); }

  // These four are replaced by a relaunch.
  World& world() { return application_->world(); }
  Game& game() { return world().Shared<Game>(); }
  SavedState& saved() { return game().saved; }
  StandInAdverts& adverts() { return application_->adverts(); }
  SimulatedCalendar& calendar() { return calendar_; }

  // Everything since the first launch. Events are lines of JSON.
  const std::vector<std::string>& events() const { return events_; }
  std::vector<std::string> EventsNamed(std::string_view name) const;
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<Haptic>& haptics() const { return haptics_; }
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }

 private:
  // Copies the log while the playtest lives.
  class LogTap {
   public:
    explicit LogTap(std::vector<std::string>& lines);
    LogTap(const LogTap&) = delete;
    ~LogTap() { SetLogSink(previous_); }

   private:
    LogSink previous_;
  };

  void Play(Haptic pattern) override { haptics_.push_back(pattern); }
  void Open(std::string_view url) override { openedLinks_.emplace_back(url); }

  void LoadTuning();
  void PrepareSave();
  void Launch();
  void OpenChosenScene();
  void DrawIfDue(double updateMilliseconds, bool loadedScene,
                 const std::vector<std::string>& panelsBefore);
  OffscreenContext& offscreen();

  PlaytestOptions options_;
  std::vector<std::string> events_;
  std::vector<std::string> log_;
  std::vector<Haptic> haptics_;
  std::vector<std::string> openedLinks_;
  LogTap logTap_{log_};
  EventSink eventsFile_;
  JsonTuning tuning_;
  SimulatedCalendar calendar_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<SaveFile> save_;
  std::unique_ptr<SaveStore> watchedSave_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<OffscreenContext> offscreen_;
  FrameStats stats_;
  bool launching_ = false;
  std::int64_t framesSinceDrawing_ = 0;
};

}  // namespace rimguard
