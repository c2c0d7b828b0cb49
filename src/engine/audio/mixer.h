#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace rimguard {

inline constexpr int kSampleRate = 44100;

// Mono, at kSampleRate, from -1 to 1.
using Samples = std::vector<float>;
// A sound is the function that makes it. The mixer calls it at most once, and only if it is heard.
using Sound = Samples (*)();

// Sums the sounds that are playing. A device pulls on Mix() from a thread of its own, so that a
// long frame never leaves it waiting; everything else is called from the frame. Without a device
// it does no work at all.
class Mixer {
  // A made sound as the mixer keeps it, in half the room of floats: steps of 1/32768, 96 dB below
  // full scale.
  using Held = std::vector<std::int16_t>;

  struct Voice {
    const Held* samples = nullptr;
    Sound sound = nullptr;
    float volume = 1;
    std::size_t position = 0;
    // Replaced by a newer start of its sound, and fading out so as not to click.
    bool yielding = false;
  };

 public:
  // Why the sounds may be held. While either holds, what is playing falls silent within a few
  // milliseconds and stands still, to go on from there once neither does.
  enum class Pause { kGame, kApp };

  // Followed over a few milliseconds; 0 is silence.
  std::atomic<float> masterVolume = 1;

  // Asks for the sound to be made in a quiet moment, ahead of its first Play().
  void Expect(Sound sound) { ClipOf(sound); }
  // Starts it, over whatever is playing. A sound that is already playing starts again.
  void Play(Sound sound, float volume = 1);
  bool IsPlaying(Sound sound) const;
  void SetPaused(Pause reason, bool paused);

  // A device will pull on Mix(). Until then Play() does nothing; from then on it makes the sound
  // if it has not been made, so that Mix() never waits for one. `played`, if given, is called
  // after each Play(): a device that mixes ahead acts on it at once, so that a sound played early
  // in a long frame is heard on time.
  void Listen(std::function<void()> played = nullptr);
  // Fills `output` with what comes next.
  void Mix(std::span<float> output);
  // Makes at most one of the expected sounds.
  void PrepareOne();

  // For a device that mixes ahead of what it plays: it applies the master volume and the pause
  // itself, and goes back to an earlier mark to start a new sound on time.
  class Mark {
    friend Mixer;
    std::vector<Voice> voices_;
  };
  // Whether any reason holds the sounds.
  bool IsPaused() const;
  // Whether a sound has been played since the last mix, and waits for the next to start.
  bool IsStarting() const;
  Mark Save() const;
  // Puts what is playing back as it stood at `mark`. Sounds that wait to start still wait.
  void Restore(const Mark& mark);
  // Fills `output` with the voices alone, without the master volume or the pause.
  void MixVoices(std::span<float> output);

 private:
  struct Clip {
    Sound sound = nullptr;
    Held samples;
    bool made = false;

    const Held& Made();
  };
  Clip& ClipOf(Sound sound);
  // The rest is called with the mutex held. Puts what Play() started among the voices.
  void Start();
  // Adds the voices to `output`, and forgets those that have ended.
  void AddVoices(std::span<float> output);
  // Fills gains_ for the next `count` samples, and gives how many of them the voices play.
  std::size_t FollowGain(std::size_t count);
  static void AddVoice(Voice& voice, std::span<float> output);

  // Only the frame touches the clips, and a clip's samples are made before a voice plays them.
  std::deque<Clip> clips_;
  bool listening_ = false;
  std::function<void()> played_;

  // The rest is shared with the device's thread.
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  // Played since the last mix.
  std::vector<Voice> starting_;
  unsigned pauses_ = 0;
  // Follows `masterVolume`, or 0 while paused, over a few milliseconds.
  float gain_ = 0;
  Samples gains_;
};

}  // namespace rimguard
