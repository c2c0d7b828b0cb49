#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace rimguard {
namespace {

constexpr float kFadePerSample = 1 / (0.005F * kSampleRate);
// Louder samples are bent towards 1 instead of being cut off.
constexpr float kKnee = 0.8F;

float Limited(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

const Samples& Mixer::Clip::Made() {
  if (samples.empty()) samples = sound();
  return samples;
}

Mixer::Clip& Mixer::ClipOf(Sound sound) {
  for (Clip& clip : clips_) {
    if (clip.sound == sound) return clip;
  }
  clips_.push_back({sound});
  return clips_.back();
}

void Mixer::Play(Sound sound, float volume) {
  Clip& clip = ClipOf(sound);
  std::erase_if(voices_, [&](const Voice& old) { return old.clip == &clip && old.position == 0; });
  for (Voice& voice : voices_) voice.yielding |= voice.clip == &clip;
  voices_.push_back({&clip, volume});
}

bool Mixer::IsPlaying(Sound sound) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [sound](const Voice& voice) { return voice.clip->sound == sound; });
}

void Mixer::PrepareOne() {
  const auto unmade = std::find_if(clips_.begin(), clips_.end(),
                                   [](const Clip& clip) { return clip.samples.empty(); });
  if (unmade != clips_.end()) unmade->Made();
}

void Mixer::AddVoice(Voice& voice, std::span<float> output) {
  const Samples& samples = voice.clip->Made();
  for (float& sum : output) {
    if (voice.position == samples.size()) voice.volume = 0;
    if (voice.volume <= 0) return;
    sum += samples[voice.position++] * voice.volume;
    if (voice.yielding) voice.volume -= kFadePerSample;
  }
}

void Mixer::Mix(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.0F);
  for (Voice& voice : voices_) AddVoice(voice, output);
  std::erase_if(voices_, [](const Voice& voice) { return voice.volume <= 0; });
  for (float& sample : output) {
    gain_ += std::clamp(masterVolume - gain_, -kFadePerSample, kFadePerSample);
    sample = Limited(sample * gain_);
  }
}

}  // namespace rimguard
