#pragma once

#include <optional>
#include <string>

#include "engine/input/screen.h"
#include "services/device.h"
#include "services/save/files.h"

namespace rimguard {

// The browser, as the game's disk and device. Files are keys of its local storage.
class Page final : public Files, public Haptics, public Links {
 public:
  static std::string TuningText();
  static void Fit(Screen& screen);

  bool Exists(const std::string& path) override { return Read(path).has_value(); }
  std::optional<std::string> Read(const std::string& path) override;
  bool Write(const std::string& path, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;

  void Play(Haptic pattern) override;
  void Open(std::string_view url) override;
};

}  // namespace rimguard
