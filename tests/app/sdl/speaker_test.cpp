#include "app/sdl/speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/math.h"

namespace rimguard {
namespace {

constexpr std::size_t kToneSamples = kSampleRate;

Samples Tone() {
  Samples tone(kToneSamples);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 0.5F * std::sin(2 * kPi * 441 * static_cast<float>(i) / kSampleRate);
  }
  return tone;
}

// What SDL's file device wrote, as it would have reached the loudspeaker.
Samples Heard(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Samples heard(std::filesystem::file_size(path) / sizeof(float));
  file.read(reinterpret_cast<char*>(heard.data()), static_cast<std::streamsize>(heard.size() * 4));
  return heard;
}

bool Audible(float sample) { return std::abs(sample) > 1e-3F; }

// The longest run of silence between the first sound and the last, and how long that is in all.
struct Gaps {
  std::size_t longestHole = 0;
  std::size_t span = 0;
};

Gaps GapsIn(const Samples& heard) {
  const auto first = std::find_if(heard.begin(), heard.end(), Audible);
  const auto last = std::find_if(heard.rbegin(), heard.rend(), Audible).base();
  Gaps gaps{.span = static_cast<std::size_t>(std::max(last - first, std::ptrdiff_t{0}))};
  std::size_t run = 0;
  for (auto sample = first; sample < last; ++sample) {
    run = Audible(*sample) ? 0 : run + 1;
    gaps.longestHole = std::max(gaps.longestHole, run);
  }
  return gaps;
}

TEST(Speaker, PlaysThroughALongFrameWithoutAHole) {
  const auto path = std::filesystem::path(testing::TempDir()) / "speaker_test.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  Mixer mixer;
  {
    const Speaker speaker(mixer);
    mixer.Play(Tone);
    // Short frames, one of a quarter of a second as a scene loads, and short frames again.
    for (const int milliseconds : {16, 16, 16, 250, 16, 16, 16}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
      mixer.PrepareOne();
    }
    while (mixer.IsPlaying(Tone)) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  const Gaps gaps = GapsIn(Heard(path));
  EXPECT_LT(gaps.longestHole, 2U);
  EXPECT_NEAR(static_cast<double>(gaps.span), kToneSamples, 8);
}

}  // namespace
}  // namespace rimguard
