#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

// Reading the JSON files in assets/. They are our own, so a mistake in one is fatal.
namespace rimguard::data {

// Comments are allowed.
nlohmann::json Parse(std::string_view path);
// Parsed on first use, and kept for as long as the world.
const nlohmann::json& File(World& world, std::string_view path);

// [x, y, z], or one number for all three.
Vec3 Vector(const nlohmann::json& value);
Vec3 Vector(const nlohmann::json& object, const char* key, Vec3 fallback);
// [[x, y], ...]
std::vector<Vec2> Outline(const nlohmann::json& value);
// "#RRGGBB" or "#RRGGBBAA".
Color HexColor(std::string_view text);
Color HexColor(const nlohmann::json& object, const char* key, Color fallback);

// Entry `code` of a list, or the first when there is no such entry.
const nlohmann::json& Entry(const nlohmann::json& list, int code);

}  // namespace rimguard::data
