/*
 * Opens the first joystick SDL lists, rumbles it for each haptic pattern and closes it on
 * destruction; links go to SDL.
 */
#include "app/desktop/desktop_device.h"

#include <string>

#include "app/vibration.h"
#include "engine/core/log.h"

namespace rimguard {

DesktopDevice::DesktopDevice() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0 && SDL_NumJoysticks() > 0) {
    controller_ = SDL_JoystickOpen(0);
  }
}

DesktopDevice::~DesktopDevice() {
  if (controller_) SDL_JoystickClose(controller_);
}

void DesktopDevice::Play(Haptic pattern) {
  constexpr Uint16 kStrength = 0xA000;
  if (!controller_) return;
  const Vibration vibration = VibrationOf(pattern);
  // One unbroken rumble replaces the pulses and leaves out their gaps: three pulses of 20 ms
  // become 60 ms.
  SDL_JoystickRumble(controller_, kStrength, kStrength, vibration.pulses * vibration.milliseconds);
}

void DesktopDevice::Open(std::string_view url) {
  if (!url.empty() && SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log("Could not open {}: {}", url, SDL_GetError());
  }
}

}  // namespace rimguard
