#pragma once

#include <SDL.h>

#include "services/device.h"

namespace rimguard {

// Rumbles the first game controller, if there is one, and opens links in the browser.
class DesktopDevice final : public Haptics, public Links {
 public:
  DesktopDevice();
  DesktopDevice(const DesktopDevice&) = delete;
  ~DesktopDevice() override;

  void Play(Haptic pattern) override;
  void Open(std::string_view url) override;

 private:
  SDL_Joystick* controller_ = nullptr;
};

}  // namespace rimguard
