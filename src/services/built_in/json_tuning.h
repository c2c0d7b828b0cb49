#pragma once

#include <string>
#include <string_view>

#include "services/save/flat_json.h"
#include "services/tuning_source.h"

namespace rimguard {

// Tuning from one JSON object. It tunes nothing until one has been loaded.
class JsonTuning final : public TuningSource {
 public:
  // On a fault these log one line that names the file, change nothing, and return false.
  bool Load(std::string_view fileName, std::string_view text);
  bool LoadFile(const std::string& path);

  std::optional<std::string> Find(std::string_view key) const override;

 private:
  FlatJson json_;
};

}  // namespace rimguard
