#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

namespace rimguard {

inline constexpr int kSampleRate = 44100;

// Mono, at kSampleRate, from -1 to 1.
using Samples = std::vector<float>;
// A sound is the function that makes it. The mixer calls it at most once, and only if it is heard.
using Sound = Samples (*)();

// Sums the sounds that are playing. Without a device to pull on Mix() it does no work at all.
class Mixer {
 public:
  float masterVolume = 1;

  // Asks for the sound to be made in a quiet moment, ahead of its first Play().
  void Expect(Sound sound) { ClipOf(sound); }
  // Starts it, over whatever is playing. A sound that is already playing starts again.
  void Play(Sound sound, float volume = 1);
  bool IsPlaying(Sound sound) const;

  // Fills `output` with what comes next.
  void Mix(std::span<float> output);
  // Makes at most one of the expected sounds.
  void PrepareOne();

 private:
  struct Clip {
    Sound sound = nullptr;
    Samples samples;

    const Samples& Made();
  };
  struct Voice {
    Clip* clip = nullptr;
    float volume = 1;
    std::size_t position = 0;
    // Replaced by a newer start of its sound, and fading out so as not to click.
    bool yielding = false;
  };

  Clip& ClipOf(Sound sound);
  static void AddVoice(Voice& voice, std::span<float> output);

  std::deque<Clip> clips_;
  std::vector<Voice> voices_;
  // Follows `masterVolume` over a few milliseconds.
  float gain_ = 0;
};

}  // namespace rimguard
