#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace rimguard {

// A sound that its object can play. It has no place in the world, ignores the time scale, and
// plays to its end even if the scene changes.
class AudioSource final : public Component {
 public:
  explicit AudioSource(Sound sound) : sound(sound) {}

  Sound sound;
  float volume = 1;

  void Play() const;

 protected:
  void OnCreate() override;
};

}  // namespace rimguard
