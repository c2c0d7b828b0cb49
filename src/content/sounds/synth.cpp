#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/loudness.h"
#include "engine/core/math.h"

namespace rimguard::sounds {
namespace {

// In LUFS, as a phone's own speaker plays them.
constexpr float kLoudness = -18;
constexpr float kCeiling = 0.9F;
constexpr float kFadeInSamples = 24;
constexpr float kFadeOutSamples = 600;

float DecibelsToGain(float decibels) { return std::pow(10.0F, decibels / 20); }

}  // namespace

float Oscillator::Advance(float hertz) {
  phase_ += hertz / kSampleRate;
  if (phase_ >= 1) phase_ -= 1;
  return phase_;
}

float Oscillator::Sine(float hertz) { return std::sin(2 * kPi * Advance(hertz)); }

// The jump is rounded over a sample on each side, or it would ring with stray pitches.
float Oscillator::Saw(float hertz) {
  const float phase = Advance(hertz);
  const float step = hertz / kSampleRate;
  const float afterJump = std::max(0.0F, 1 - phase / step);
  const float beforeJump = std::max(0.0F, 1 - (1 - phase) / step);
  return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

float Filter::BandPass(float input, float hertz, float q) {
  const float rate = 2 * kPi * hertz / kSampleRate;
  low_ += rate * band_;
  band_ += rate * (input - low_ - band_ / q);
  return band_ / q;
}

float Filter::LowPass(float input, float hertz) {
  BandPass(input, hertz, 0.9F);
  return low_;
}

float Struck(float t, float decay) { return std::exp(-t / decay); }

float Held(float t, float length, float attack, float release) {
  const float level = std::clamp(std::min(t / attack, (length - t) / release), 0.0F, 1.0F);
  return level * level * (3 - 2 * level);
}

float Glide(float t, float from, float to, float seconds) {
  return to + (from - to) * Struck(t, seconds);
}

float Pitch(int semitones) { return 261.63F * std::exp2(static_cast<float>(semitones) / 12); }

float Track::EdgeFade(std::size_t index, std::size_t count) {
  return std::min({static_cast<float>(index) / kFadeInSamples,
                   static_cast<float>(count - 1 - index) / kFadeOutSamples, 1.0F});
}

void Track::AddRoom(float amount) {
  const Samples dry = samples_;
  // Delays without a common divisor, so that their echoes do not fall together.
  for (const std::size_t delay : {1051U, 1327U, 1709U, 2083U}) {
    Samples echo(dry.size());
    float dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
      dulled += 0.5F * (dry[i - delay] + 0.62F * echo[i - delay] - dulled);
      echo[i] = dulled;
      samples_[i] += amount * dulled / 2;
    }
  }
}

Samples Track::Ceiled(float gain) const {
  Samples ceiled(samples_.size());
  for (std::size_t i = 0; i < ceiled.size(); ++i) {
    ceiled[i] = kCeiling * std::tanh(samples_[i] * gain / kCeiling) * EdgeFade(i, ceiled.size());
  }
  return ceiled;
}

// The ceiling takes a little off the sharpest sounds, so the level is measured again beneath it.
Samples Track::Finish() {
  float gain = DecibelsToGain(kLoudness - LoudnessOf(samples_, Listener::kPhoneSpeaker));
  gain *= DecibelsToGain(kLoudness - LoudnessOf(Ceiled(gain), Listener::kPhoneSpeaker));
  return Ceiled(gain);
}

}  // namespace rimguard::sounds
