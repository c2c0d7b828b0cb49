/*
 * Passes the timeline's calls on to the page's audio context, with sample positions sent as
 * doubles and read back as 64-bit integers. If the context did not open, queueing, dropping and
 * fading do nothing.
 */
#include "app/web/page_sound.h"

#include "app/web/bridge.h"
#include "engine/core/log.h"

namespace rimguard {

PageSound::PageSound() : open_(PageSoundOpen(kSampleRate)) {
  if (!open_) Log("Playing without sound: the browser has no audio context");
}

std::int64_t PageSound::Now() { return open_ ? static_cast<std::int64_t>(PageSoundNow()) : 0; }

void PageSound::Queue(std::int64_t start, std::span<const float> samples) {
  if (open_) {
    PageSoundQueue(static_cast<double>(start), samples.data(), static_cast<int>(samples.size()));
  }
}

void PageSound::Drop(std::int64_t start) {
  if (open_) PageSoundDrop(static_cast<double>(start));
}

void PageSound::Fade(float volume, bool paused) {
  if (open_) PageSoundFade(volume, paused);
}

}  // namespace rimguard
