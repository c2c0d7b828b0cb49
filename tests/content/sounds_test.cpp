#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rimguard {
namespace {

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float LoudnessOf(std::span<const float> samples) {
  constexpr std::size_t kStretch = kSampleRate / 8;
  float most = 0;
  for (std::size_t start = 0; start + kStretch <= samples.size(); start += kStretch / 8) {
    float energy = 0;
    for (const float sample : samples.subspan(start, kStretch)) energy += sample * sample;
    most = std::max(most, energy);
  }
  return std::sqrt(most / kStretch);
}

TEST(Sounds, AreEvenInLoudnessAndNeitherClipNorClick) {
  using namespace sounds;
  int index = 0;
  for (const Sound sound : {Whistle, Swish, Block, Dunk, BodyCollision, Win, Lose, CrowdCheer,
                            CrowdGroan, GoodTiming}) {
    SCOPED_TRACE(index++);
    const Samples samples = sound();
    EXPECT_NEAR(LoudnessOf(samples), 0.18F, 0.02F);
    EXPECT_LT(PeakOf(samples), 0.9F);
    EXPECT_LT(PeakOf(std::span(samples).first(2)), 0.01F);
    EXPECT_LT(PeakOf(std::span(samples).last(1000)), 0.01F);
  }
}

}  // namespace
}  // namespace rimguard
