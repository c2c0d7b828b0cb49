/*
 * Serves the game's file, haptic and link calls through the page's C functions, with save files
 * kept as storage keys. Texts from the page pass through Take, which owns and frees them.
 */
#include "app/web/page.h"

#include <cstdlib>

#include "app/vibration.h"
#include "app/web/bridge.h"

namespace rimguard {
namespace {

// Copies the text before freeing it; null becomes an empty optional, which Read returns for an
// absent key.
std::optional<std::string> Take(char* fromPage) {
  if (!fromPage) return std::nullopt;
  std::string text = fromPage;
  std::free(fromPage);
  return text;
}

}  // namespace

std::string Page::TuningText() { return Take(PageTuning()).value_or(""); }

void Page::Fit(Screen& screen) {
  PageLayout layout{};
  PageFitCanvas(&layout);
  const Vec4 insets(layout.left, layout.top, layout.right, layout.bottom);
  screen.Resize({layout.width, layout.height}, {insets[0], insets[1], insets[2], insets[3]});
}

std::optional<std::string> Page::Read(const std::string& path) {
  return Take(PageStorageGet(path.c_str()));
}

bool Page::Write(const std::string& path, std::string_view bytes) {
  return PageStorageSet(path.c_str(), std::string(bytes).c_str());
}

// The old key is removed only after the new one is written, so a failed write leaves the old text
// in place.
bool Page::Rename(const std::string& from, const std::string& to) {
  const std::optional<std::string> text = Read(from);
  return text && Write(to, *text) && PageStorageSet(from.c_str(), nullptr);
}

void Page::Play(Haptic pattern) {
  const Vibration vibration = VibrationOf(pattern);
  PageVibrate(vibration.pulses, vibration.milliseconds);
}

void Page::Open(std::string_view url) {
  if (!url.empty()) PageOpen(std::string(url).c_str());
}

}  // namespace rimguard
