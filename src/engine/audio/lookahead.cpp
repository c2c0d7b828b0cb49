#include "engine/audio/lookahead.h"

namespace rimguard {

void Lookahead::Feed() {
  FollowVolume();
  const std::int64_t now = timeline_.Now();
  GoBack(now + kSafety);
  while (horizon_ < now + kAhead) QueueBlock();
}

void Lookahead::FollowVolume() {
  const bool paused = mixer_.IsPaused();
  const float volume = mixer_.masterVolume;
  if (volume == volume_ && paused == paused_) return;
  volume_ = volume;
  paused_ = paused;
  timeline_.Fade(volume, paused);
}

// Blocks that start before `soonest` are beyond changing. A new sound starts at the first one
// after; a timeline that has run dry starts again at `soonest`.
void Lookahead::GoBack(std::int64_t soonest) {
  while (!blocks_.empty() && blocks_.front().start < soonest) blocks_.pop_front();
  if (horizon_ < soonest) {
    blocks_.clear();
    horizon_ = soonest;
  }
  if (blocks_.empty() || !mixer_.IsStarting()) return;
  horizon_ = blocks_.front().start;
  mixer_.Restore(blocks_.front().mark);
  timeline_.Drop(horizon_);
  blocks_.clear();
}

void Lookahead::QueueBlock() {
  blocks_.push_back({horizon_, mixer_.Save()});
  mixer_.MixVoices(samples_);
  timeline_.Queue(horizon_, samples_);
  horizon_ += kBlock;
}

}  // namespace rimguard
