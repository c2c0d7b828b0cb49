#pragma once

#include <SDL.h>

#include "engine/audio/mixer.h"

namespace rimguard {

// The sound device, which pulls on the mixer from its own thread, so that a long frame leaves no
// hole in what is heard. Without a device the game is silent.
class Speaker {
 public:
  // The mixer must outlive the speaker.
  explicit Speaker(Mixer& mixer);
  Speaker(const Speaker&) = delete;
  ~Speaker();

 private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace rimguard
