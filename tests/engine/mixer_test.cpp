#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rimguard {
namespace {

using testing::Each;
using testing::Le;

Samples Hum() { return Samples(3000, 0.5F); }
Samples Drone() { return Samples(9000, 0.9F); }
// Each sample says how far into the sound it lies, in tens of thousands of samples.
Samples Ramp() {
  Samples ramp(20000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1e4F;
  return ramp;
}

Samples Next(Mixer& mixer, std::size_t count = 1000) {
  Samples block(count);
  mixer.Mix(block);
  return block;
}

float LargestStep(const Samples& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

TEST(Mixer, RestartsWithoutPilingUpAndFallsSilentAtTheEnd) {
  Mixer mixer;
  mixer.Listen();
  for (int i = 0; i < 3; ++i) {
    mixer.Play(Hum);
    EXPECT_EQ(Next(mixer).back(), 0.5F);
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Next(mixer).back(), 0.5F);
  EXPECT_THAT(Next(mixer), Each(0));
  EXPECT_FALSE(mixer.IsPlaying(Hum));
}

// From the one end of the range to the other, in steps far finer than 16 bits.
Samples Sweep() {
  Samples sweep(20000);
  for (std::size_t i = 0; i < sweep.size(); ++i) sweep[i] = static_cast<float>(i) / 1e4F - 1;
  return sweep;
}

// The mixer keeps a made sound in 16 bits. Its voices, without the master volume's fade in, change
// it by no more than one step below the knee that bends the loudest.
TEST(Mixer, PlaysASoundAsItWasMadeToWithinASixteenBitStep) {
  Mixer mixer;
  mixer.Listen();
  mixer.Play(Sweep);
  const Samples made = Sweep();
  Samples played(made.size());
  mixer.MixVoices(played);
  for (std::size_t i = 0; i < made.size(); ++i) {
    if (std::abs(made[i]) <= 0.8F) {
      EXPECT_NEAR(played[i], made[i], 1.0F / 32768) << i;
    }
  }
}

TEST(Mixer, NeverClipsAndObeysTheMasterVolume) {
  Mixer mixer;
  mixer.Listen();
  mixer.Play(Hum);
  mixer.Play(Drone);
  EXPECT_THAT(Next(mixer), Each(Le(1)));
  mixer.masterVolume = 0;
  EXPECT_EQ(Next(mixer).back(), 0);
}

TEST(Mixer, PlaysNothingUntilADeviceListens) {
  Mixer mixer;
  mixer.Play(Hum);
  EXPECT_FALSE(mixer.IsPlaying(Hum));
}

// Within 5 ms, without a click, and from where it stood, for either reason and until neither holds.
TEST(Mixer, PausesQuicklyAndSmoothlyAndGoesOnWhereItWas) {
  constexpr std::size_t kFewMilliseconds = kSampleRate * 6 / 1000;
  Mixer mixer;
  mixer.Listen();
  mixer.Play(Ramp);
  const float before = Next(mixer, 5000).back();
  mixer.SetPaused(Mixer::Pause::kGame, true);
  mixer.SetPaused(Mixer::Pause::kApp, true);
  const Samples fading = Next(mixer, kFewMilliseconds);
  EXPECT_EQ(fading.back(), 0);
  EXPECT_LT(LargestStep(fading), 0.01F);
  mixer.SetPaused(Mixer::Pause::kGame, false);
  EXPECT_THAT(Next(mixer, 10000), Each(0));
  EXPECT_TRUE(mixer.IsPlaying(Ramp));

  mixer.SetPaused(Mixer::Pause::kApp, false);
  const Samples resumed = Next(mixer, 2000);
  EXPECT_LT(LargestStep(resumed), 0.01F);
  EXPECT_NEAR(resumed.back(), before + 0.2F + static_cast<float>(kFewMilliseconds) / 1e4F, 0.03F);
}

}  // namespace
}  // namespace rimguard
