#pragma once

#include "engine/audio/lookahead.h"

namespace rimguard {

// The page's own sound: blocks queued at set times on its audio context, behind one gain that
// fades the volume and the pause. The page's main thread plays nothing itself, so a long frame
// leaves no hole in what is queued ahead of it.
class PageSound final : public Timeline {
 public:
  // Without an audio context the game is silent, and the clock stands still.
  PageSound();

  bool opened() const { return open_; }

  std::int64_t Now() override;
  void Queue(std::int64_t start, std::span<const float> samples) override;
  void Drop(std::int64_t start) override;
  void Fade(float volume, bool paused) override;

 private:
  bool open_ = false;
};

}  // namespace rimguard
