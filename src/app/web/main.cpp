#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "app/application.h"
#include "app/sdl/stopwatch.h"
#include "app/sdl/window.h"
#include "app/web/bridge.h"
#include "app/web/page.h"
#include "app/web/page_sound.h"
#include "engine/render/renderer.h"
#include "game/common/save_check.h"
#include "services/built_in/calendars.h"
#include "services/built_in/json_tuning.h"
#include "services/save/save_file.h"

namespace rimguard {
namespace {

// A malformed file is logged, and the game carries on with the defaults.
JsonTuning LoadTuning() {
  JsonTuning tuning;
  tuning.Load("tuning.json", Page::TuningText());
  return tuning;
}

class WebGame {
 public:
  WebGame() {
    if (!window_.opened()) Fatal(SDL_GetError());
    emscripten_set_visibilitychange_callback(this, false, OnVisibilityChange);
    // A sound is queued as it is played, so that the rest of a long frame does not delay it.
    if (sound_.opened()) mixer().Listen([this] { lookahead_.Feed(); });
  }

  void Frame() {
    const double seconds = stopwatch_.Lap();
    if (PageIsHidden()) return;
    if (PageContextIsLost()) return OnContextLost();
    World& world = application_.world();
    Page::Fit(world.Shared<Screen>());
    window_.PumpEvents(world);
    application_.Tick(seconds);
    lookahead_.Feed();
    mixer().PrepareOne();
    renderer_.Draw(world);
    if (!std::exchange(drawing_, true)) PageShowGame();
  }

 private:
  Mixer& mixer() { return application_.world().Shared<Mixer>(); }

  // A hidden page draws no frames, and so pumps no window events: its sounds are held here, at
  // once.
  static EM_BOOL OnVisibilityChange(int /*type*/, const EmscriptenVisibilityChangeEvent* event,
                                    void* self) {
    auto& game = *static_cast<WebGame*>(self);
    game.mixer().SetPaused(Mixer::Pause::kApp, event->hidden != 0);
    game.lookahead_.Feed();
    return 0;
  }

  // The game stands still until the context is back, and then shows its pause panel.
  void OnContextLost() {
    if (!std::exchange(drawing_, false)) return;
    renderer_.OnContextLost();
    application_.world().Shared<Input>().Push({InputEvent::Kind::kAppPaused});
  }

  // The page decides the canvas's size, so SDL's is only a unit for mouse positions.
  Window window_{{1080, 1920}, 0};
  Page page_;
  SaveFile save_{page_, "rimguard.save", IsSaveOfThisGame};
  JsonTuning tuning_ = LoadTuning();
  SystemCalendar calendar_;
  Application application_{{save_, tuning_, calendar_, page_, page_}};
  Renderer renderer_;
  PageSound sound_;
  Lookahead lookahead_{mixer(), sound_};
  Stopwatch stopwatch_;
  bool drawing_ = false;
};

}  // namespace
}  // namespace rimguard

int main() {
  // Keys pressed elsewhere stay the browser's.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // It lives as long as the page, which goes on calling it after main() has returned.
  auto* game = new rimguard::WebGame();
  emscripten_set_main_loop_arg([](void* self) { static_cast<rimguard::WebGame*>(self)->Frame(); },
                               game, 0, false);
}
