/*
 * Runs the game in a desktop window. The command line fills the options, from which Play builds
 * the tuning, the event sink, the window, the save and the device, and hands them to the
 * Application. RunFrames then repeats one cycle until the player quits: pump input, resize the
 * canvas, tick, draw, and wait out the rest of the frame. Tuning or event files that were asked
 * for but cannot be opened end the program before a window appears.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/application.h"
#include "app/desktop/desktop_device.h"
#include "app/sdl/speaker.h"
#include "app/sdl/stopwatch.h"
#include "app/sdl/window.h"
#include "app/window_size.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "game/common/save_check.h"
#include "services/built_in/calendars.h"
#include "services/built_in/json_tuning.h"
#include "services/built_in/program_files.h"
#include "services/save/save_file.h"
#include "services/threaded/background_save.h"

namespace rimguard {
namespace {

// Where the screen does not hold frames back, they are held to about 60 a second.
constexpr Uint64 kUnsyncedFrameMilliseconds = 16;
constexpr Uint64 kShortestFrameMilliseconds = 4;

struct Options {
  std::string save;
  std::string tuning;
  std::string events;
  std::string size;
};

// The game's own folder for its data, ending with a slash; the working folder if there is none.
std::string DataFolder() {
  char* folder = SDL_GetPrefPath("", "Rimguard");
  std::string path = folder ? folder : "";
  SDL_free(folder);
  return path;
}

// 540 × 960, or as much of that as the screen has room for.
glm::ivec2 DefaultWindowSize() {
  int height = 960;
  SDL_Rect room{};
  if (StartVideo() && SDL_GetDisplayUsableBounds(0, &room) == 0) {
    height = std::min(height, room.h * 15 / 16);
  }
  // A screen with 1600 usable points keeps the full 540 × 960; one with 800 gives a height of 750
  // and a width of 421.
  return {height * 9 / 16, height};
}

// The renderer and the speaker are locals here, so they are gone before Play destroys the
// application, whose mixer the speaker pulls on, and the window, which owns the GL context.
void RunFrames(Window& window, Application& application) {
  World& world = application.world();
  // Kept programs are only worth the time they save: losing one to a kill costs a compile.
  DiskFiles disk(DiskFiles::Survives::kKill);
  const std::string programFolder = DataFolder() + "programs/";
  std::error_code ignored;
  std::filesystem::create_directories(programFolder, ignored);
  ProgramFiles programs(disk, programFolder);
  Renderer renderer(&programs);
  const Speaker speaker(world.Shared<Mixer>());
  Stopwatch stopwatch;
  const bool synced = SDL_GL_SetSwapInterval(1) == 0;
  while (window.PumpEvents(world)) {
    const Uint64 start = SDL_GetTicks64();
    const double seconds = stopwatch.Lap();
    world.Shared<Screen>().Resize(window.pixelSize());
    application.Tick(seconds);
    world.Shared<Mixer>().PrepareOne();
    const bool drawn = !window.minimized();
    if (drawn) {
      renderer.Draw(world);
      window.Present();
    }
    // A minimized window presents nothing, so no vsync holds its loop back and it takes the longer
    // wait even where vsync is on.
    const Uint64 due = synced && drawn ? kShortestFrameMilliseconds : kUnsyncedFrameMilliseconds;
    // The inner min keeps the unsigned subtraction from wrapping: with 16 due, a frame that took
    // 10 ms waits 6, and one that took 20 waits 0.
    SDL_Delay(static_cast<Uint32>(due - std::min(due, SDL_GetTicks64() - start)));
  }
}

int Play(const Options& options) {
  JsonTuning tuning;
  if (!options.tuning.empty() && !tuning.LoadFile(options.tuning)) return EXIT_FAILURE;
  const EventSink events = options.events.empty() ? EventSink() : OpenEventFile(options.events);
  if (!options.events.empty() && !events) return EXIT_FAILURE;

  // Declared before the device and the application, the window is destroyed after them; its
  // destructor calls SDL_Quit, which must come after the joystick is closed.
  Window window(ParseWindowSize(options.size).value_or(DefaultWindowSize()),
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window.opened()) {
    Log("Could not open a window with OpenGL ES 3.0: {}", SDL_GetError());
    return EXIT_FAILURE;
  }
  DiskFiles disk;
  SaveFile file(disk, options.save.empty() ? DataFolder() + "save.json" : options.save,
                IsSaveOfThisGame);
  BackgroundSave save(file);
  const SystemCalendar calendar;
  DesktopDevice device;
  Application application({save, tuning, calendar, device, device, events});
  RunFrames(window, application);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) {
  rimguard::Options options;
  CLI::App command("Rimguard: defend the hoop.");
  command.add_option("--save", options.save,
                     "The save file, instead of the one in the data folder");
  command.add_option("--tuning", options.tuning, "A JSON file of tuning values");
  command.add_option("--events", options.events, "Write analytics events here, one a line");
  command.add_option("--size", options.size, "The window's size, such as 540x960")
      ->check([](const std::string& size) {
        return rimguard::ParseWindowSize(size) ? "" : "expected a size such as 540x960";
      });
  CLI11_PARSE(command, argc, argv);
  return rimguard::Play(options);
}
