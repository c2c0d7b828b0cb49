#include "content/characters/json_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/log.h"

namespace rimguard {

Json ParseAsset(std::string_view path) {
  // The false turns exceptions off, so bad text comes back as discarded; the true skips comments.
  Json parsed = Json::parse(Asset(path), nullptr, false, true);
  if (parsed.is_discarded()) Fatal(fmt::format("{} is not JSON", path));
  return parsed;
}

const Json& Member(const Json& object, std::string_view key) {
  // Static, because callers get a reference to it.
  static const Json kMissing;
  const auto found = object.find(key);
  return found == object.end() ? kMissing : *found;
}

Vec3 ToVec3(const Json& value, Vec3 fallback) {
  if (value.is_null()) return fallback;
  if (value.is_number()) return Vec3(value.get<float>());
  return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

}  // namespace rimguard
