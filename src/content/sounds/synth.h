#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/random.h"

// The parts that sounds are made of. Times are in seconds, pitches in hertz.
namespace rimguard::sounds {

// Each call gives the next sample, at a pitch that may change from one to the next.
class Oscillator {
 public:
  float Sine(float hertz);
  // Rich in overtones, for voices and brass.
  float Saw(float hertz);

 private:
  float Advance(float hertz);

  float phase_ = 0;
};

class Noise {
 public:
  explicit Noise(int seed) : random_(seed) {}

  float operator()() { return random_.Range(-1, 1); }

 private:
  Random random_;
};

// A resonant filter for pitches up to about 7 kHz. The higher `q`, the narrower its band.
class Filter {
 public:
  float BandPass(float input, float hertz, float q);
  float LowPass(float input, float hertz);

 private:
  float low_ = 0;
  float band_ = 0;
};

// Rises at once and dies away, to a third after `decay`.
float Struck(float t, float decay);
// Rises over `attack`, holds, and falls over the last `release` of `length`.
float Held(float t, float length, float attack, float release);
// Slides from one value to another, two thirds of the way in `seconds`.
float Glide(float t, float from, float to, float seconds);
// Semitones above middle C.
float Pitch(int semitones);

// A sound under construction, onto which layers are laid.
class Track {
 public:
  explicit Track(float seconds) : samples_(Count(seconds)) {}

  // Adds `layer(t)` for t from 0 to `seconds`, beginning at `start`.
  template <class Layer>
  void Add(float start, float seconds, Layer layer) {
    const std::size_t first = Count(start);
    const std::size_t count = Count(seconds);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      samples_[first + i] += layer(static_cast<float>(i) / kSampleRate) * EdgeFade(i, count);
    }
  }

  // The echoes of a hall; 0.3 is a lot.
  void AddRoom(float amount);
  // Brings it to the loudness that all sounds share on a phone, with silence at both ends.
  Samples Finish();

 private:
  static std::size_t Count(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
  }
  static float EdgeFade(std::size_t index, std::size_t count);
  // Amplified, bent softly below the ceiling, and faded in and out at its ends.
  Samples Ceiled(float gain) const;

  Samples samples_;
};

}  // namespace rimguard::sounds
