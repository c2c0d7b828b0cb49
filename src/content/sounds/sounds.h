/*
 * Offers each sound as a function without arguments that synthesizes its samples anew on every
 * call, and a table that pairs those functions with names, so that code can walk through them
 * without naming each one.
 */
#pragma once

#include <array>
#include <string_view>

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

// A new sound needs its own entry in kAll and a larger array size. A size raised without an entry
// leaves one with an empty name and a null sound.
struct Named {
  std::string_view name;
  Sound sound = nullptr;
};

// All of them, for what goes through them all.
inline constexpr std::array<Named, 10> kAll{{{"whistle", Whistle},
                                             {"swish", Swish},
                                             {"block", Block},
                                             {"dunk", Dunk},
                                             {"body collision", BodyCollision},
                                             {"win", Win},
                                             {"lose", Lose},
                                             {"crowd cheer", CrowdCheer},
                                             {"crowd groan", CrowdGroan},
                                             {"good timing", GoodTiming}}};

}  // namespace rimguard::sounds
