#include "app/sdl/window.h"

#include "engine/audio/mixer.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

using Kind = InputEvent::Kind;

void PushPointer(Kind kind, Vec2 windowFraction, World& world) {
  world.Shared<Input>().Push({kind, world.Shared<Screen>().ToCanvas(windowFraction)});
}

}  // namespace

bool StartVideo() {
  // OpenGL ES comes through EGL, and on X11 straight away: asking GLX first whether it could give
  // one would leave a second driver, with threads of its own, in the process for nothing. SDL
  // reads this as its video starts.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Window::Window(glm::ivec2 size, Uint32 extraFlags) {
  // Otherwise every touch would arrive a second time, as a mouse press.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (!StartVideo()) return;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow("Rimguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | extraFlags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  SDL_StopTextInput();
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Window::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

bool Window::PumpEvents(World& world) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    Handle(event, world);
  }
  return true;
}

void Window::Handle(const SDL_Event& event, World& world) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      PushMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::kPress : Kind::kRelease,
                {event.button.x, event.button.y}, world);
      break;
    case SDL_MOUSEMOTION: PushMouse(Kind::kMove, {event.motion.x, event.motion.y}, world); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger, world); break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0 || event.key.keysym.sym > SDLK_z) break;
      world.Shared<Input>().Push(
          {.kind = Kind::kKey, .key = static_cast<char>(event.key.keysym.sym)});
      break;
    case SDL_WINDOWEVENT: HandleFocus(event.window.event, world); break;
    default: break;
  }
}

// Away from the window, the game pauses and the sounds hold; they go on when the player is back,
// unless the game has paused them too.
void Window::HandleFocus(Uint8 change, World& world) {
  Mixer& mixer = world.Shared<Mixer>();
  if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_HIDDEN) {
    finger_.reset();
    world.Shared<Input>().Push({Kind::kAppPaused});
    mixer.SetPaused(Mixer::Pause::kApp, true);
  }
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_SHOWN) {
    mixer.SetPaused(Mixer::Pause::kApp, false);
  }
}

void Window::PushMouse(Kind kind, glm::ivec2 position, World& world) const {
  if (finger_) return;
  glm::ivec2 size{1};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  PushPointer(kind, Vec2(position) / Vec2(size), world);
}

void Window::HandleFinger(const SDL_TouchFingerEvent& finger, World& world) {
  if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
  if (finger_ != finger.fingerId) return;
  Kind kind = Kind::kMove;
  if (finger.type == SDL_FINGERDOWN) kind = Kind::kPress;
  if (finger.type == SDL_FINGERUP) {
    kind = Kind::kRelease;
    finger_.reset();
  }
  PushPointer(kind, {finger.x, finger.y}, world);
}

}  // namespace rimguard
