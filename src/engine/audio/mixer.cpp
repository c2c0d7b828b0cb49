/*
 * Sums voices, each a reading position in a sound held as 16-bit samples, into the device's
 * buffer. Play() only adds to starting_; the next Mix() or MixVoices() moves those voices into
 * voices_ and advances them. Save() and Restore() copy voices_ alone, so going back rewinds what
 * is playing without losing a waiting start. Sounds are made before the mutex is taken, so the
 * device's thread does not wait for that.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rimguard {
namespace {

// A change of 1 takes 5 ms, or about 220 samples; a smaller one takes proportionally less.
constexpr float kFadePerSample = 1 / (0.005F * kSampleRate);
// Full scale in a held sample, and the step between two.
constexpr float kHeldScale = 32768;
constexpr float kHeldStep = 1 / kHeldScale;
// Louder samples are bent towards 1 instead of being cut off.
constexpr float kKnee = 0.8F;

// The curve leaves the knee with a slope of 1, so there is no corner to hear: an input of 1.0 is
// 0.2 over, and comes out near 0.95.
float Limited(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

const Mixer::Held& Mixer::Clip::Made() {
  if (std::exchange(made, true)) return samples;
  const Samples floats = sound();
  samples.reserve(floats.size());
  for (const float sample : floats) {
    // 16 bits end at 32767, so a sample of 1, scaled to 32768, has to be brought down by one step.
    const float scaled = std::clamp(std::round(sample * kHeldScale), -kHeldScale, kHeldScale - 1);
    samples.push_back(static_cast<std::int16_t>(scaled));
  }
  return samples;
}

Mixer::Clip& Mixer::ClipOf(Sound sound) {
  for (Clip& clip : clips_) {
    if (clip.sound == sound) return clip;
  }
  // A deque leaves its elements in place when it grows at the end, so the sample pointers held by
  // voices and marks stay valid.
  clips_.push_back({sound});
  return clips_.back();
}

void Mixer::Listen(std::function<void()> played) {
  listening_ = true;
  played_ = std::move(played);
}

void Mixer::Play(Sound sound, float volume) {
  if (!listening_) return;
  const Held& samples = ClipOf(sound).Made();
  {
    const std::lock_guard lock(mutex_);
    // A sound played twice between two mixes starts once, with the later volume.
    std::erase_if(starting_, [sound](const Voice& start) { return start.sound == sound; });
    starting_.push_back({&samples, sound, volume});
  }
  if (played_) played_();
}

bool Mixer::IsPlaying(Sound sound) const {
  const auto isOfSound = [sound](const Voice& voice) { return voice.sound == sound; };
  const std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), isOfSound) ||
         std::any_of(starting_.begin(), starting_.end(), isOfSound);
}

void Mixer::SetPaused(Pause reason, bool paused) {
  const unsigned bit = 1U << static_cast<unsigned>(reason);
  const std::lock_guard lock(mutex_);
  pauses_ = paused ? pauses_ | bit : pauses_ & ~bit;
}

void Mixer::PrepareOne() {
  const auto unmade =
      std::find_if(clips_.begin(), clips_.end(), [](const Clip& clip) { return !clip.made; });
  if (unmade != clips_.end()) unmade->Made();
}

bool Mixer::IsPaused() const {
  const std::lock_guard lock(mutex_);
  return pauses_ != 0;
}

bool Mixer::IsStarting() const {
  const std::lock_guard lock(mutex_);
  return !starting_.empty();
}

Mixer::Mark Mixer::Save() const {
  Mark mark;
  const std::lock_guard lock(mutex_);
  mark.voices_ = voices_;
  return mark;
}

void Mixer::Restore(const Mark& mark) {
  const std::lock_guard lock(mutex_);
  voices_ = mark.voices_;
}

void Mixer::Start() {
  for (const Voice& start : starting_) {
    // An old voice still at position 0, such as one started during a pause, has nothing to fade
    // and is dropped; the others fade out beneath the new one.
    std::erase_if(voices_,
                  [&](const Voice& old) { return old.sound == start.sound && old.position == 0; });
    for (Voice& voice : voices_) voice.yielding |= voice.sound == start.sound;
    voices_.push_back(start);
  }
  starting_.clear();
}

void Mixer::AddVoices(std::span<float> output) {
  for (Voice& voice : voices_) AddVoice(voice, output);
  std::erase_if(voices_, [](const Voice& voice) { return voice.volume <= 0; });
}

void Mixer::AddVoice(Voice& voice, std::span<float> output) {
  const Held& samples = *voice.samples;
  for (float& sum : output) {
    // A volume of 0 or less marks a voice as ended, whether its samples ran out or its fade
    // finished, and AddVoices() then removes it.
    if (voice.position == samples.size()) voice.volume = 0;
    if (voice.volume <= 0) return;
    sum += static_cast<float>(samples[voice.position++]) * kHeldStep * voice.volume;
    if (voice.yielding) voice.volume -= kFadePerSample;
  }
}

// During a pause the count stops at the first sample where the gain is 0, so voices keep their
// positions from there. With a master volume of 0 and no pause it is the full count, and voices
// run on unheard.
std::size_t Mixer::FollowGain(std::size_t count) {
  const float target = pauses_ != 0 ? 0 : masterVolume.load();
  gains_.resize(count);
  std::size_t played = count;
  for (std::size_t i = 0; i < count; ++i) {
    gain_ += std::clamp(target - gain_, -kFadePerSample, kFadePerSample);
    gains_[i] = gain_;
    if (pauses_ != 0 && gain_ <= 0) played = std::min(played, i);
  }
  return played;
}

void Mixer::Mix(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.0F);
  const std::lock_guard lock(mutex_);
  Start();
  AddVoices(output.first(FollowGain(output.size())));
  for (std::size_t i = 0; i < output.size(); ++i) output[i] = Limited(output[i] * gains_[i]);
}

void Mixer::MixVoices(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.0F);
  const std::lock_guard lock(mutex_);
  Start();
  AddVoices(output);
  for (float& sample : output) sample = Limited(sample);
}

}  // namespace rimguard
