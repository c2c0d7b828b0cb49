#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rimguard {
namespace {

Samples Hum() { return Samples(3000, 0.5F); }
Samples Drone() { return Samples(9000, 0.9F); }

Samples Next(Mixer& mixer) {
  Samples block(1000);
  mixer.Mix(block);
  return block;
}

TEST(Mixer, RestartsWithoutPilingUpAndFallsSilentAtTheEnd) {
  Mixer mixer;
  for (int i = 0; i < 3; ++i) {
    mixer.Play(Hum);
    EXPECT_EQ(Next(mixer).back(), 0.5F);
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Next(mixer).back(), 0.5F);
  EXPECT_THAT(Next(mixer), testing::Each(0));
  EXPECT_FALSE(mixer.IsPlaying(Hum));
}

TEST(Mixer, NeverClipsAndObeysTheMasterVolume) {
  Mixer mixer;
  mixer.Play(Hum);
  mixer.Play(Drone);
  EXPECT_THAT(Next(mixer), testing::Each(testing::Le(1)));
  mixer.masterVolume = 0;
  EXPECT_EQ(Next(mixer).back(), 0);
}

}  // namespace
}  // namespace rimguard
