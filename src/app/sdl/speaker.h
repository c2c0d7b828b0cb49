#pragma once

#include <SDL.h>

#include "engine/audio/mixer.h"

namespace rimguard {

// The sound device. It is fed from the frame, so the mixer needs no locks. Without a device the
// game is silent.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  // Tops the device's queue up, far enough to last through another frame of that length.
  void Feed(Mixer& mixer, double frameSeconds);

 private:
  SDL_AudioDeviceID device_ = 0;
  Samples block_;
};

}  // namespace rimguard
