#include "services/save/save_file.h"

#include "engine/core/log.h"
#include "services/save/flat_json.h"

namespace rimguard {
namespace {

constexpr const char* kEmptySave = "{}";
constexpr int kMostDamagedCopies = 1000;

}  // namespace

std::optional<std::string> SaveFile::ReadSound(const std::string& path) {
  std::optional<std::string> text = files_.Read(path);
  if (text && !ParseFlatJson(*text).fault.empty()) return std::nullopt;
  return text;
}

std::string SaveFile::Load() {
  if (files_.Exists(path_)) {
    const std::optional<std::string> text = ReadSound(path_);
    return text ? *text : Recover();
  }
  // A whole draft and no save: the game was killed just before it renamed the draft.
  const std::optional<std::string> draft = ReadSound(draftPath());
  if (draft && !files_.Rename(draftPath(), path_)) Log("Could not restore the save {}", path_);
  return draft.value_or(kEmptySave);
}

std::string SaveFile::Recover() {
  damaged_ = {path_};
  const std::optional<std::string> backup = ReadSound(backupPath());
  if (!backup && files_.Exists(backupPath())) damaged_.push_back(backupPath());
  Log("The save {} cannot be read: keeping it aside and {}", path_,
      backup ? "restoring the last good copy" : "starting afresh");
  std::string text = backup.value_or(kEmptySave);
  Write(text);
  return text;
}

bool SaveFile::Write(const std::string& text) {
  const bool written = Replace(path_, text) && Replace(backupPath(), text);
  if (!written && !failing_) Log("Could not write the save {}: will keep trying", path_);
  failing_ = !written;
  return written;
}

bool SaveFile::Replace(const std::string& path, const std::string& text) {
  return files_.Write(draftPath(), text) && SetDamagedAside() && files_.Rename(draftPath(), path);
}

bool SaveFile::SetDamagedAside() {
  for (int copy = 1; copy <= kMostDamagedCopies && !damaged_.empty(); ++copy) {
    const std::string aside = fmt::format("{}.damaged-{}", path_, copy);
    if (files_.Exists(aside)) continue;
    if (!files_.Rename(damaged_.back(), aside)) return false;
    damaged_.pop_back();
  }
  return damaged_.empty();
}

}  // namespace rimguard
