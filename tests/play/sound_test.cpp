#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "play/level_play.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

constexpr std::size_t kBlock = kSampleRate / 100;

// Pulls on the mixer as the device would, and says whether anything was heard.
bool Heard(Mixer& mixer) {
  Samples block(kBlock);
  mixer.Mix(block);
  return std::any_of(block.begin(), block.end(), [](float sample) { return sample != 0; });
}

// However the game is paused, by its button or by the window losing the focus, the lose jingle
// that was playing falls silent, and after the pause it plays out its rest and no more.
TEST(Sound, HoldsThroughAPauseAndGoesOnWhereItWas) {
  for (const bool byTheApp : {false, true}) {
    SCOPED_TRACE(byTheApp);
    Playtest play({.tuning = NormalLevels()});
    Mixer& mixer = play.world().Shared<Mixer>();
    mixer.Listen();
    StartLevel(play);
    LevelOf(play).LoseSound->Play();
    std::size_t played = 0;
    for (; played < 30; ++played) EXPECT_TRUE(Heard(mixer));

    byTheApp ? play.PauseApp() : play.Tap("PauseGame");
    play.Frame();
    Heard(mixer);
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(Heard(mixer));
    play.Wait(1);
    EXPECT_FALSE(Heard(mixer));

    play.Tap("ResumeGame");
    EXPECT_TRUE(Heard(mixer));
    for (++played; mixer.IsPlaying(sounds::Lose); ++played) Heard(mixer);
    EXPECT_NEAR(static_cast<double>(played), static_cast<double>(sounds::Lose().size() / kBlock),
                2);
  }
}

}  // namespace
}  // namespace rimguard
