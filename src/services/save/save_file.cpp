#include "services/save/save_file.h"

#include "engine/core/log.h"

namespace rimguard {
namespace {

constexpr const char* kEmptySave = "{}";
constexpr int kMostDamagedCopies = 1000;

}  // namespace

std::optional<std::string> SaveFile::ReadSound(const std::string& path) {
  std::optional<std::string> text = files_.Read(path);
  if (!text) return std::nullopt;
  const FlatJson json = ParseFlatJson(*text);
  if (!json.fault.empty() || !isSave_(json)) return std::nullopt;
  return text;
}

std::string SaveFile::Load() {
  const std::string save = files_.Resolve(path_);
  if (files_.Exists(save)) {
    const std::optional<std::string> text = ReadSound(save);
    if (text) return *text;
    damaged_ = {save};
    return Recover("cannot be read");
  }
  // A whole draft and no save: the game was killed just before it renamed the draft.
  const std::optional<std::string> draft = ReadSound(DraftOf(save));
  if (!draft) return Recover("is missing");
  if (!files_.Rename(DraftOf(save), save)) Log("Could not restore the save {}", path_);
  return *draft;
}

// Brings the last good copy back in place of a damaged or missing save. A first install, with no
// save and no copy, has nothing to say.
std::string SaveFile::Recover(std::string_view fault) {
  const std::optional<std::string> backup = ReadSound(backupPath());
  if (!backup && files_.Exists(backupPath())) damaged_.push_back(backupPath());
  if (!backup && damaged_.empty()) return kEmptySave;
  Log("The save {} {}: {}{}", path_, fault,
      damaged_.empty() ? "" : "keeping what cannot be read aside and ",
      backup ? "restoring the last good copy" : "starting afresh");
  std::string text = backup.value_or(kEmptySave);
  Write(text);
  return text;
}

bool SaveFile::Write(const std::string& text) {
  const bool written = Replace(files_.Resolve(path_), text) && Replace(backupPath(), text);
  if (!written && !failing_) Log("Could not write the save {}: will keep trying", path_);
  failing_ = !written;
  return written;
}

bool SaveFile::Replace(const std::string& path, const std::string& text) {
  return files_.Write(DraftOf(path), text) && SetDamagedAside() &&
         files_.Rename(DraftOf(path), path);
}

bool SaveFile::SetDamagedAside() {
  for (int copy = 1; copy <= kMostDamagedCopies && !damaged_.empty(); ++copy) {
    const std::string aside = fmt::format("{}.damaged-{}", damaged_.back(), copy);
    if (files_.Exists(aside)) continue;
    if (!files_.Rename(damaged_.back(), aside)) return false;
    damaged_.pop_back();
  }
  return damaged_.empty();
}

}  // namespace rimguard
