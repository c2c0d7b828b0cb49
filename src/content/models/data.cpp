/*
 * Loads JSON assets and turns their values into vectors, outlines and colours. File keeps each
 * parsed document in a store shared by the world, so callers may hold references into it, while
 * Parse hands over a fresh copy each time.
 */
#include "content/models/data.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/asset.h"

namespace rimguard::data {
namespace {

using Json = nlohmann::json;

struct ParsedFiles {
  std::map<std::string, Json, std::less<>> byPath;
};

}  // namespace

Json Parse(std::string_view path) {
  const std::string_view text = Asset(path);
  // The arguments after the text mean no callback, no exceptions and comments ignored. A syntax
  // error therefore gives a discarded value, which the next line tests.
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, false, true);
  if (parsed.is_discarded()) Fatal(fmt::format("{} is not valid JSON", path));
  return parsed;
}

const Json& File(World& world, std::string_view path) {
  auto& files = world.Shared<ParsedFiles>().byPath;
  if (const auto found = files.find(path); found != files.end()) return found->second;
  // A std::map never moves its entries, so references returned earlier stay valid as more files
  // are added.
  return files[std::string(path)] = Parse(path);
}

Vec3 Vector(const Json& value) {
  if (value.is_number()) return Vec3(value.get<float>());
  // Numbers after the third are ignored, which lets a path point carry its radius as a fourth.
  return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

Vec3 Vector(const Json& object, const char* key, Vec3 fallback) {
  const auto found = object.find(key);
  return found != object.end() ? Vector(*found) : fallback;
}

std::vector<Vec2> Outline(const Json& value) {
  std::vector<Vec2> points;
  for (const Json& point : value) {
    points.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
  }
  return points;
}

Color HexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) Fatal(fmt::format("{} is not a colour", text));
  std::uint32_t value = 0;
  std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (text.size() == 7) return Rgb(value);
  // "#FF000080" reads as 0xFF000080: the shift leaves the colour FF0000, and the low byte 128
  // gives an alpha of about 0.5.
  return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
}

Color HexColor(const Json& object, const char* key, Color fallback) {
  const auto found = object.find(key);
  return found != object.end() ? HexColor(found->get_ref<const std::string&>()) : fallback;
}

const Json& Entry(const Json& list, int code) {
  // With three entries, codes -1 and 3 both give entry 0. An empty list has no entry to fall back
  // on, and at() throws.
  return list.at(code >= 0 && code < static_cast<int>(list.size()) ? code : 0);
}

}  // namespace rimguard::data
