#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/loudness.h"

namespace rimguard {
namespace {

using sounds::kAll;

Samples Sine(float hertz, float decibels, float seconds) {
  Samples sine(static_cast<std::size_t>(seconds * kSampleRate));
  const float amplitude = std::pow(10.0F, decibels / 20);
  for (std::size_t i = 0; i < sine.size(); ++i) {
    sine[i] = amplitude *
              std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kSampleRate);
  }
  return sine;
}

Samples Then(Samples first, const Samples& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The meter against the reference readings of its standard: a full-scale sine near 1 kHz reads
// -3 LUFS, silence is left out, and so is a stretch more than 10 LU below the rest.
TEST(Loudness, ReadsAsTheStandardSays) {
  EXPECT_NEAR(LoudnessOf(Sine(997, 0, 3)), -3.01F, 0.05F);
  EXPECT_NEAR(LoudnessOf(Sine(997, -20, 3)), -23.01F, 0.05F);
  EXPECT_NEAR(LoudnessOf(Then(Sine(997, -20, 2), Sine(997, -45, 2))), -23.01F, 0.5F);
  EXPECT_EQ(LoudnessOf(Samples(kSampleRate)), -70);
}

// A phone hardly plays a bass note, and passes the whistle's pitch as it is.
TEST(Loudness, OnAPhoneLosesTheBass) {
  const Samples bass = Sine(100, -20, 1);
  const Samples high = Sine(2500, -20, 1);
  EXPECT_LT(LoudnessOf(bass, Listener::kPhoneSpeaker), LoudnessOf(bass) - 20);
  EXPECT_NEAR(LoudnessOf(high, Listener::kPhoneSpeaker), LoudnessOf(high), 0.2F);
}

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The share of the energy that a filter lets through.
template <class... Filters>
float ShareThrough(const Samples& samples, Filters... filters) {
  double total = 0;
  double through = 0;
  for (const float sample : samples) {
    double filtered = sample;
    ((filtered = filters(filtered)), ...);
    total += sample * sample;
    through += filtered * filtered;
  }
  return static_cast<float>(through / total);
}

TEST(Sounds, AreEvenOnAPhoneAndHeardOnItWithoutClippingOrClicking) {
  float quietest = 0;
  float loudest = -70;
  for (const auto& [name, sound] : kAll) {
    SCOPED_TRACE(name);
    const Samples samples = sound();
    const float onPhone = LoudnessOf(samples, Listener::kPhoneSpeaker);
    quietest = std::min(quietest, onPhone);
    loudest = std::max(loudest, onPhone);
    // Enough of it above the bass that a phone's speaker conveys it.
    EXPECT_LT(LoudnessOf(samples) - onPhone, 6);
    // The soft ceiling only rounds off the sharpest moments.
    const auto bent = std::count_if(samples.begin(), samples.end(),
                                    [](float sample) { return std::abs(sample) > 0.7F; });
    EXPECT_LT(bent, samples.size() / 100);
    EXPECT_LT(PeakOf(std::span(samples).first(2)), 0.01F);
    // It has died away before its end, rather than being cut off.
    EXPECT_LT(PeakOf(std::span(samples).last(1000)), 0.01F);
  }
  EXPECT_LT(loudest - quietest, 2);
}

// Each keeps what makes it itself: the whistle's shrill pea, the hiss of the net, the weight of a
// landing.
TEST(Sounds, KeepTheirCharacter) {
  struct Case {
    Sound sound;
    float bassAtLeast = 0;
    float trebleAtLeast = 0;
    float trebleAtMost = 1;
  };
  for (const auto& [sound, bass, trebleAtLeast, trebleAtMost] : {
           Case{sounds::Whistle, 0, 0.5F},
           Case{sounds::Swish, 0, 0.8F},
           Case{sounds::Dunk, 0.15F},
           Case{sounds::BodyCollision, 0.25F, 0, 0.3F},
           Case{sounds::Lose, 0.2F, 0, 0.1F},
           Case{sounds::CrowdGroan, 0.1F, 0, 0.2F},
       }) {
    const Samples samples = sound();
    SCOPED_TRACE(
        std::find_if(kAll.begin(), kAll.end(), [&](auto& s) { return s.sound == sound; })->name);
    const float bassShare = ShareThrough(samples, Biquad::LowPass(300), Biquad::LowPass(300));
    const float trebleShare = ShareThrough(samples, Biquad::HighPass(2000), Biquad::HighPass(2000));
    EXPECT_GE(bassShare, bass);
    EXPECT_GE(trebleShare, trebleAtLeast);
    EXPECT_LE(trebleShare, trebleAtMost);
  }
}

}  // namespace
}  // namespace rimguard
