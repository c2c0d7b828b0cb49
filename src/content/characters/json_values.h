#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/math.h"

namespace rimguard {

using Json = nlohmann::json;

// A compiled-in JSON file, which may hold comments.
Json ParseAsset(std::string_view path);

// A member that may be missing, in which case it reads as null: an empty list or object.
const Json& Member(const Json& object, std::string_view key);

// [x, y, z], or one number for all three, or `fallback` for null.
Vec3 ToVec3(const Json& value, Vec3 fallback = Vec3(0));

}  // namespace rimguard
