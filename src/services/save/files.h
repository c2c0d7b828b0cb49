#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rimguard {

// The few things a save needs of a disk, or of whatever stands in for one.
class Files {
 public:
  virtual ~Files() = default;

  // True unless it is certain that there is no such file.
  virtual bool Exists(const std::string& path) = 0;
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // A failure or a kill may leave part of the bytes.
  [[nodiscard]] virtual bool Write(const std::string& path, std::string_view bytes) = 0;
  // Replaces any file at `to`, all at once or not at all.
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // The file that `path` names once every link on the way has been followed, whether or not it
  // exists. Replacing it leaves the links as they were.
  virtual std::string Resolve(const std::string& path) { return path; }
};

class MemoryFiles : public Files {
 public:
  std::map<std::string, std::string> contents;

  bool Exists(const std::string& path) override { return contents.contains(path); }
  std::optional<std::string> Read(const std::string& path) override;
  bool Write(const std::string& path, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
};

class DiskFiles final : public Files {
 public:
  // Surviving a power cut means waiting for the disk at every write.
  enum class Survives { kKill, kPowerCut };

  explicit DiskFiles(Survives survives = Survives::kPowerCut) : survives_(survives) {}

  bool Exists(const std::string& path) override;
  std::optional<std::string> Read(const std::string& path) override;
  bool Write(const std::string& path, std::string_view bytes) override;
  // After a power cut too, once the folder has reached the disk.
  bool Rename(const std::string& from, const std::string& to) override;
  std::string Resolve(const std::string& path) override;

 private:
  Survives survives_;
};

}  // namespace rimguard
