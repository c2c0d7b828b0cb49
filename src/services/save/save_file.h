#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/save/files.h"
#include "services/save/flat_json.h"
#include "services/save/save_store.h"

namespace rimguard {

// Tells a save of this game from a file that merely parses as a flat JSON object.
using SaveCheck = std::function<bool(const FlatJson& json)>;

// A save that no kill or failed write can tear. It is written to a draft beside it and renamed into
// place, then copied likewise to PATH.backup; a link is followed, and the file it names replaced.
// A file that is no readable save is kept as FILE.damaged-N, never overwritten, and the backup
// takes its place, as it does that of a missing save. Only with neither does the game start afresh.
class SaveFile final : public SaveStore {
 public:
  SaveFile(Files& files, std::string path, SaveCheck isSave)
      : files_(files), path_(std::move(path)), isSave_(std::move(isSave)) {}

  std::string Load() override;
  bool Write(const SaveText& text) override { return Write(text()); }
  bool Write(const std::string& text);

 private:
  std::string backupPath() const { return path_ + ".backup"; }
  static std::string DraftOf(const std::string& path) { return path + ".new"; }

  std::optional<std::string> ReadSound(const std::string& path);
  std::string Recover(std::string_view fault);
  bool SetDamagedAside();
  bool Replace(const std::string& path, const std::string& text);

  Files& files_;
  std::string path_;
  SaveCheck isSave_;
  // Nothing is replaced until these have been moved out of the way.
  std::vector<std::string> damaged_;
  bool failing_ = false;
};

}  // namespace rimguard
