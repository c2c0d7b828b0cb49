#pragma once

#include <string>

#include "engine/render/program_store.h"
#include "services/save/files.h"

namespace rimguard {

// Programs kept in a folder of their own, a file each, named after a hash of the program's key.
// A file is replaced whole or not at all, so a kill leaves the one before it or none.
class ProgramFiles final : public ProgramStore {
 public:
  // The folder ends with a slash. Where it is not there, every program is compiled, as with no
  // store.
  ProgramFiles(Files& files, std::string folder);

  std::optional<std::string> Load(std::string_view key) override;
  void Keep(std::string_view key, std::string_view bytes) override;

 private:
  std::string PathOf(std::string_view key) const;

  Files& files_;
  std::string folder_;
};

}  // namespace rimguard
