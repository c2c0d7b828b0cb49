/*
 * Loads the sheet index once, on construction, into a vector of letters looked up by character
 * code and a map of icons looked up by name. Field sizes and the reach come in sheet pixels and
 * are divided by fieldPixels.
 */
#include "engine/ui/paint/glyphs.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/ui/frame.h"

namespace rimguard {
namespace {

using nlohmann::json;

Vec2 Pair(const json& numbers, int first = 0) {
  return {numbers[first].get<float>(), numbers[first + 1].get<float>()};
}

// The sheets' rows run from the top.
Box Region(const json& numbers) {
  const Vec2 corner = Pair(numbers);
  const Vec2 size = Pair(numbers, 2);
  // The lower edge has the larger row, so min.y exceeds max.y: corner (10, 20) with size (8, 6)
  // gives (10, 26) to (18, 20).
  return {corner + Vec2(0, size.y), corner + Vec2(size.x, 0)};
}

Glyph ReadGlyph(const json& entry, float fieldPixels) {
  const Vec2 center = entry.contains("center") ? Pair(entry["center"]) : Vec2(0);
  Glyph glyph{.quad = BoxAround(center, Pair(entry["field"], 2) / fieldPixels),
              .field = Region(entry["field"]),
              .advance = entry.value("advance", 0.0F)};
  if (entry.contains("size")) glyph.size = Pair(entry["size"]);
  if (entry.contains("picture")) glyph.picture = Region(entry["picture"]);
  return glyph;
}

}  // namespace

Glyphs::Glyphs() {
  const json index = json::parse(Asset("ui/sheets.json"));
  const auto fieldPixels = index["fieldPixels"].get<float>();
  reach_ = index["reach"].get<float>() / fieldPixels;
  for (const json& letter : index["letters"]) letters_.push_back(ReadGlyph(letter, fieldPixels));
  for (const auto& icon : index["icons"].items()) {
    icons_[icon.key()] = ReadGlyph(icon.value(), fieldPixels);
  }
}

const Glyph& Glyphs::Letter(char character) const {
  // The index must list its letters in ASCII order from the space to the tilde, 95 of them: 'A' is
  // 65 and lands at 33.
  return letters_[(character >= ' ' && character <= '~' ? character : '?') - ' '];
}

const Glyph& Glyphs::Icon(std::string_view name) const {
  const auto found = icons_.find(name);
  if (found == icons_.end()) Fatal(fmt::format("there is no icon named {}", name));
  return found->second;
}

}  // namespace rimguard
