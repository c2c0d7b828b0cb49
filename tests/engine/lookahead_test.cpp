#include "engine/audio/lookahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace rimguard {
namespace {

constexpr std::int64_t Milliseconds(int count) { return std::int64_t{kSampleRate} * count / 1000; }

constexpr float kHum = 0.25F;
constexpr std::size_t kHumSamples = 3000;
constexpr float kNothing = std::numeric_limits<float>::quiet_NaN();

// In the mixer's steps of 16 bits, so that it plays as made.
float RampAt(std::size_t i) {
  return std::round((0.05F + static_cast<float>(i) * 1e-5F) * 32768) / 32768;
}
// A second's rise, a step every three samples or so, which shows any hole, repeat or jump in what
// is queued.
Samples Ramp() {
  Samples ramp(kSampleRate);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = RampAt(i);
  return ramp;
}
Samples Hum() { return Samples(kHumSamples, kHum); }

// A device's clock that the test moves on, and all that is queued on it, sample by sample.
class FakeTimeline final : public Timeline {
 public:
  Samples queued;
  float volume = -1;
  bool paused = false;
  std::int64_t now = 0;

  std::int64_t Now() override { return now; }

  void Queue(std::int64_t start, std::span<const float> samples) override {
    EXPECT_GE(start, now + Lookahead::kSafety) << "queued where the device has already played";
    EXPECT_GE(start, Size()) << "queued over what is queued";
    queued.resize(static_cast<std::size_t>(std::max(start, Size())), kNothing);
    queued.insert(queued.end(), samples.begin(), samples.end());
  }

  void Drop(std::int64_t start) override {
    EXPECT_GE(start, now + Lookahead::kSafety) << "dropped what the device has already played";
    queued.resize(static_cast<std::size_t>(std::min(start, Size())));
  }

  void Fade(float toVolume, bool toPause) override {
    volume = toVolume;
    paused = toPause;
  }

  // A paused device's clock stands still. A running one never reaches the end of what is queued.
  void Advance(int milliseconds) {
    if (!paused) now += Milliseconds(milliseconds);
    EXPECT_GE(Size(), now) << "the device ran dry";
  }

  std::int64_t Size() const { return static_cast<std::int64_t>(queued.size()); }
};

enum class Action { kNone, kPlayRamp, kPlayHum, kPause, kResume, kMute };

// A frame: what the game does at its start, and how long it lasts before the next Feed().
struct Frame {
  int milliseconds = 16;
  Action action = Action::kNone;
};

std::vector<Frame> Frames(std::initializer_list<std::vector<Frame>> parts) {
  std::vector<Frame> frames;
  for (const std::vector<Frame>& part : parts)
    frames.insert(frames.end(), part.begin(), part.end());
  return frames;
}
std::vector<Frame> Steady(int count) { return std::vector<Frame>(count); }

struct Case {
  std::string name;
  std::vector<Frame> frames;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class LookaheadTest : public testing::TestWithParam<Case> {
 protected:
  Mixer mixer;
  FakeTimeline timeline;
  Lookahead lookahead{mixer, timeline};
  // Where the clock stood at each Play().
  std::int64_t rampPlayed = -1, humPlayed = -1;

  void Run(const Frame& frame) {
    switch (frame.action) {
      case Action::kNone: break;
      case Action::kPlayRamp: rampPlayed = timeline.now, mixer.Play(Ramp); break;
      case Action::kPlayHum: humPlayed = timeline.now, mixer.Play(Hum); break;
      case Action::kPause: mixer.SetPaused(Mixer::Pause::kApp, true); break;
      case Action::kResume: mixer.SetPaused(Mixer::Pause::kApp, false); break;
      case Action::kMute: mixer.masterVolume = 0; break;
    }
    timeline.Advance(frame.milliseconds);
    lookahead.Feed();
    EXPECT_GE(lookahead.horizon(), timeline.now + Lookahead::kAhead);
    EXPECT_EQ(timeline.paused, mixer.IsPaused()) << "a pause is not passed on at once";
    if (!mixer.IsPaused()) {
      EXPECT_EQ(timeline.volume, mixer.masterVolume.load());
    }
  }

  std::int64_t FirstFrom(std::int64_t from, auto heard) const {
    for (std::int64_t i = from; i < timeline.Size(); ++i) {
      if (heard(i, timeline.queued[static_cast<std::size_t>(i)])) return i;
    }
    return timeline.Size();
  }
};

// The ramp is queued whole, without a hole, a repeat or a restart, with the hum on top of it where
// it plays; and each sound starts soon after its Play().
TEST_P(LookaheadTest, QueuesEverySoundWholeAndOnTime) {
  // As the page does, so that a sound played as a long frame begins is not held up by it.
  mixer.Listen([this] { lookahead.Feed(); });
  timeline.now = Milliseconds(1000);
  lookahead.Feed();
  for (const Frame& frame : GetParam().frames) Run(frame);
  while (mixer.IsPlaying(Ramp)) Run({});

  const std::int64_t rampStart = FirstFrom(0, [](auto, float sample) { return sample > 0.01F; });
  const auto rampAt = [&](std::int64_t i) {
    return RampAt(static_cast<std::size_t>(i - rampStart));
  };
  const std::int64_t humStart =
      humPlayed < 0 ? timeline.Size() : FirstFrom(rampStart, [&](auto i, float sample) {
        return sample - rampAt(i) > kHum / 2;
      });
  ASSERT_LT(rampStart + kSampleRate, timeline.Size());
  EXPECT_LE(rampStart - rampPlayed, Milliseconds(40));
  if (humPlayed >= 0) {
    EXPECT_LE(humStart - humPlayed, Milliseconds(40));
  }
  int wrong = 0;
  for (std::int64_t i = rampStart; i < rampStart + kSampleRate; ++i) {
    const bool humming = i >= humStart && i < humStart + static_cast<std::int64_t>(kHumSamples);
    const float expected = rampAt(i) + (humming ? kHum : 0);
    wrong += std::abs(timeline.queued[static_cast<std::size_t>(i)] - expected) > 1e-5F ? 1 : 0;
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LookaheadTest,
    testing::Values(
        Case{"SteadyFrames", Frames({Steady(4), {{16, Action::kPlayRamp}}, Steady(20)})},
        Case{"OneLongFrame", Frames({{{16, Action::kPlayRamp}}, Steady(5), {{250}}, Steady(5)})},
        Case{"ASoundOverAnotherQueuedAhead",
             Frames({{{16, Action::kPlayRamp}}, Steady(20), {{16, Action::kPlayHum}}, {{250}}})},
        Case{"APlayAsALongFrameBegins",
             Frames({{{16, Action::kPlayRamp}}, Steady(5), {{250, Action::kPlayHum}}, Steady(5)})},
        Case{"APlayJustAfterALongFrame",
             Frames({{{16, Action::kPlayRamp}}, {{250}}, {{16, Action::kPlayHum}}, Steady(5)})},
        Case{"PausedAndResumed", Frames({{{16, Action::kPlayRamp}},
                                         Steady(10),
                                         {{16, Action::kPause}},
                                         Steady(30),
                                         {{16, Action::kResume}}})},
        Case{"PausedOverALongFrameAndASound", Frames({{{16, Action::kPlayRamp}},
                                                      Steady(3),
                                                      {{16, Action::kPause}},
                                                      {{250}},
                                                      {{16, Action::kPlayHum}},
                                                      Steady(3),
                                                      {{16, Action::kResume}}})},
        Case{"MutedItPlaysOnUnheard",
             Frames({{{16, Action::kPlayRamp}}, Steady(3), {{16, Action::kMute}}, Steady(3)})}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace rimguard
