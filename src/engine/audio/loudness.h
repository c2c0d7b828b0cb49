#pragma once

#include <span>

#include "engine/audio/mixer.h"

namespace rimguard {

// Who hears a sound. A phone's own speaker gives little below 400 Hz, and falls 24 dB an octave
// below that.
enum class Listener { kFullRange, kPhoneSpeaker };

// How loud mono samples at kSampleRate sound, in LUFS, as a broadcast loudness meter would read a
// file of them: weighted towards the frequencies that the ear hears best, over 400 ms blocks every
// 100 ms, leaving out blocks of silence and those more than 10 LU below the rest.
float LoudnessOf(std::span<const float> samples, Listener listener = Listener::kFullRange);

// A second-order filter, in the form of the usual audio cookbook.
class Biquad {
 public:
  // Divided through by a0.
  struct Coefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  };

  explicit Biquad(Coefficients coefficients) : c_(coefficients) {}
  static Biquad HighPass(double hertz, double q = 0.7071);
  static Biquad LowPass(double hertz, double q = 0.7071);

  double operator()(double input);

 private:
  Coefficients c_;
  double input1_ = 0, input2_ = 0, output1_ = 0, output2_ = 0;
};

}  // namespace rimguard
