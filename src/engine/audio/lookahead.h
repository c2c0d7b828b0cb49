#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "engine/audio/mixer.h"

namespace rimguard {

// A device that plays blocks of samples at set times of its own clock, counted in samples at
// kSampleRate. Times from the clock's position on may still be changed.
class Timeline {
 public:
  virtual ~Timeline() = default;

  virtual std::int64_t Now() = 0;
  // Plays `samples` from `start` on, summed with whatever else plays then.
  virtual void Queue(std::int64_t start, std::span<const float> samples) = 0;
  // Forgets the blocks queued to start at `start` or later.
  virtual void Drop(std::int64_t start) = 0;
  // Follows `volume` over a few milliseconds. A pause falls silent that way, and then holds the
  // clock, with what is queued, until it ends.
  virtual void Fade(float volume, bool paused) = 0;
};

// Keeps a timeline mixed well ahead of its clock, so that a long frame leaves no hole in what is
// heard. A sound that is played is mixed in from the first block that can still be changed: the
// mixer goes back to where that block began and mixes on from there. The mixer then runs up to
// kAhead ahead of what is heard, and so does what IsPlaying() says.
class Lookahead {
 public:
  // In samples: how far ahead of the clock the timeline is kept, so that a frame of a quarter of
  // a second after a slow one leaves no hole; how long a block is; and how close to the clock a
  // block may still be changed. A sound is heard at most kSafety + kBlock after the next Feed().
  static constexpr std::int64_t kAhead = kSampleRate * 4 / 10;
  static constexpr std::int64_t kBlock = 512;
  static constexpr std::int64_t kSafety = kSampleRate / 100;

  // Both must outlive it.
  Lookahead(Mixer& mixer, Timeline& timeline) : mixer_(mixer), timeline_(timeline) {}

  // Called once a frame, after each Play(), and at once when a pause begins or ends outside of
  // a frame.
  void Feed();
  // The end of what has been queued.
  std::int64_t horizon() const { return horizon_; }

 private:
  struct Block {
    std::int64_t start = 0;
    Mixer::Mark mark;
  };

  void FollowVolume();
  void GoBack(std::int64_t soonest);
  void QueueBlock();

  Mixer& mixer_;
  Timeline& timeline_;
  // The blocks queued that can still be changed, each with the mixer as it stood at its start.
  std::deque<Block> blocks_;
  std::int64_t horizon_ = 0;
  float volume_ = -1;
  bool paused_ = false;
  Samples samples_ = Samples(kBlock);
};

}  // namespace rimguard
