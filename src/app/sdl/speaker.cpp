#include "app/sdl/speaker.h"

#include <algorithm>

#include "engine/core/log.h"

namespace rimguard {
namespace {

constexpr int kDeviceSamples = 1024;
constexpr double kShortestLead = 0.025;
constexpr double kLongestLead = 0.15;

}  // namespace

Speaker::Speaker() {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceSamples;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    Log("Playing without sound: {}", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::Feed(Mixer& mixer, double frameSeconds) {
  if (device_ == 0) return;
  const double lead = std::clamp(2 * frameSeconds, kShortestLead, kLongestLead);
  const auto wanted = static_cast<std::size_t>(lead * kSampleRate) + kDeviceSamples;
  const std::size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
  if (queued < wanted) {
    block_.resize(wanted - queued);
    mixer.Mix(block_);
    SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(block_.size() * sizeof(float)));
  }
  mixer.PrepareOne();
}

}  // namespace rimguard
