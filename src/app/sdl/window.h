#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace rimguard {

class World;

// Starts SDL's video as the window needs it; true if it started. Whatever asks SDL of the screen
// before the window opens calls this first.
bool StartVideo();

// The window, or the page's canvas, with its OpenGL ES 3.0 context and its input.
class Window {
 public:
  // `size` is in the system's points.
  Window(glm::ivec2 size, Uint32 extraFlags);
  Window(const Window&) = delete;
  ~Window();

  // If not, SDL_GetError() tells why.
  bool opened() const { return context_ != nullptr; }
  bool minimized() const;
  glm::ivec2 pixelSize() const;

  // Passes what has happened on to the world's Input. False once the player has asked to quit.
  bool PumpEvents(World& world);
  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  void Handle(const SDL_Event& event, World& world);
  void HandleFocus(Uint8 change, World& world);
  void HandleFinger(const SDL_TouchFingerEvent& finger, World& world);
  void PushMouse(InputEvent::Kind kind, glm::ivec2 position, World& world) const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  // The one that is playing. Others are ignored until it lifts.
  std::optional<SDL_FingerID> finger_;
};

}  // namespace rimguard
