#pragma once

#include "engine/audio/mixer.h"

// The game's sounds. Each is a Sound: object.Add<AudioSource>(sounds::Whistle).
namespace rimguard::sounds {

Samples Whistle();
Samples Swish();
Samples Block();
Samples Dunk();
Samples BodyCollision();
Samples Win();
Samples Lose();
Samples CrowdCheer();
Samples CrowdGroan();
Samples GoodTiming();

}  // namespace rimguard::sounds
