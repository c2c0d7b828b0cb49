#include "app/sdl/speaker.h"

#include "engine/core/log.h"

namespace rimguard {
namespace {

// How much the device asks for at once, which is also how late a sound or a pause may be heard.
// A page plays it on its main thread, between frames, so it needs more in hand there.
#ifdef __EMSCRIPTEN__
constexpr int kDeviceSamples = 2048;
#else
constexpr int kDeviceSamples = 512;
#endif

void Pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceSamples;
  wanted.callback = Pull;
  wanted.userdata = &mixer;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) {
    Log("Playing without sound: {}", SDL_GetError());
    return;
  }
  mixer.Listen();
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

}  // namespace rimguard
