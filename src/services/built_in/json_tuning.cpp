/*
 * Loads tuning values from JSON and looks them up as text. LoadFile() reads the file and hands it
 * to Load(), which parses into a local and replaces json_ only if there was no fault.
 */
#include "services/built_in/json_tuning.h"

#include <utility>

#include "engine/core/log.h"
#include "services/save/files.h"

namespace rimguard {

bool JsonTuning::Load(std::string_view fileName, std::string_view text) {
  FlatJson json = ParseFlatJson(text);
  if (!json.fault.empty()) {
    Log("The tuning file {} is malformed: {}", fileName, json.fault);
    return false;
  }
  json_ = std::move(json);
  return true;
}

bool JsonTuning::LoadFile(const std::string& path) {
  DiskFiles disk;
  if (const std::optional<std::string> text = disk.Read(path)) return Load(path, *text);
  Log("The tuning file {} {}", path, disk.Exists(path) ? "cannot be read" : "is missing");
  return false;
}

std::optional<std::string> JsonTuning::Find(std::string_view key) const {
  const auto found = json_.values.find(key);
  if (found == json_.values.end()) return std::nullopt;
  // Whatever type the JSON had, the caller gets text: the number 5 comes back as "5".
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

}  // namespace rimguard
