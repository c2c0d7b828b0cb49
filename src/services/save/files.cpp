/*
 * Implements file operations twice: on a map in memory, and on disk through the C library and
 * POSIX. With Survives::kKill the disk version leaves written data with the operating system;
 * otherwise Write() and Rename() also force it to the disk with fsync.
 */
#include "services/save/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace rimguard {
namespace {

// More links than this in a row is a loop.
constexpr int kMostLinks = 40;

// A rename is only as lasting as the folder entry that records it.
bool SyncFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent path, so its folder is the current one.
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  // Closes first, so that the descriptor is released even when the sync failed.
  return close(descriptor) == 0 && synced;
}

}  // namespace

std::optional<std::string> MemoryFiles::Read(const std::string& path) {
  const auto found = contents.find(path);
  if (found == contents.end()) return std::nullopt;
  return found->second;
}

bool MemoryFiles::Write(const std::string& path, std::string_view bytes) {
  contents[path] = bytes;
  return true;
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
  auto file = contents.extract(from);
  if (file.empty()) return false;
  contents[to] = std::move(file.mapped());
  return true;
}

bool DiskFiles::Exists(const std::string& path) {
  // Only ENOENT counts as absence: a file that cannot be reached for another reason, such as a
  // folder's permissions, is taken to exist.
  return access(path.c_str(), F_OK) == 0 || errno != ENOENT;
}

std::optional<std::string> DiskFiles::Read(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file)) {
    bytes.append(block.data(), count);
  }
  // fread() returns 0 both at the end and on an error, so this tells them apart. It must come
  // before the close.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool DiskFiles::Write(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // The order matters: fsync() covers only what fflush() has already passed to the system.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 &&
                       (survives_ == Survives::kKill || fsync(fileno(file)) == 0);
  return std::fclose(file) == 0 && written;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // False can also mean that the file was renamed but its folder could not be synced.
  return survives_ == Survives::kKill || SyncFolderOf(to);
}

std::string DiskFiles::Resolve(const std::string& path) {
  std::filesystem::path at = path;
  std::error_code error;
  for (int link = 0; link < kMostLinks && std::filesystem::is_symlink(at, error); ++link) {
    const std::filesystem::path target = std::filesystem::read_symlink(at, error);
    if (error) break;
    // A relative target counts from the link's own folder: /a/b pointing to c leads to /a/c.
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at.string();
}

}  // namespace rimguard
