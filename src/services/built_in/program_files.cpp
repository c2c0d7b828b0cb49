/*
 * Keeps each program in a file named by 16 hex digits of its key's hash.
 */
#include "services/built_in/program_files.h"

#include <utility>

#include "engine/core/hash.h"
#include "engine/core/log.h"

namespace rimguard {

ProgramFiles::ProgramFiles(Files& files, std::string folder)
    : files_(files), folder_(std::move(folder)) {}

std::optional<std::string> ProgramFiles::Load(std::string_view key) {
  return files_.Read(PathOf(key));
}

void ProgramFiles::Keep(std::string_view key, std::string_view bytes) {
  const std::string path = PathOf(key);
  const std::string written = path + ".new";
  // The rename comes only after a complete write, so path never holds half a program. A failure is
  // logged and not reported to the caller.
  if (!files_.Write(written, bytes) || !files_.Rename(written, path)) {
    Log("Could not keep a program in {}", path);
  }
}

std::string ProgramFiles::PathOf(std::string_view key) const {
  return fmt::format("{}{:016x}.program", folder_, Hash64(key));
}

}  // namespace rimguard
