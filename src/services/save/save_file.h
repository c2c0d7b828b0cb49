#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/save/files.h"
#include "services/save/save_store.h"

namespace rimguard {

// A save that no kill or failed write can tear. It is written to PATH.new and renamed into place,
// then copied likewise to PATH.backup. One that cannot be read is kept as PATH.damaged-N, never
// overwritten, and the backup takes its place.
class SaveFile final : public SaveStore {
 public:
  SaveFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

  std::string Load() override;
  bool Write(const std::string& text) override;

 private:
  std::string draftPath() const { return path_ + ".new"; }
  std::string backupPath() const { return path_ + ".backup"; }

  std::optional<std::string> ReadSound(const std::string& path);
  std::string Recover();
  bool SetDamagedAside();
  bool Replace(const std::string& path, const std::string& text);

  Files& files_;
  std::string path_;
  // Nothing is replaced until these have been moved out of the way.
  std::vector<std::string> damaged_;
  bool failing_ = false;
};

}  // namespace rimguard
