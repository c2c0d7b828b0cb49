// Bakes the letters and icons of the interface. Each has a distance field, which gives a sharp
// silhouette and outline at any size; a coloured icon also has a picture to lay over that.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "drawing.h"
#include "font.h"
#include "sheet.h"

namespace rimguard::bake {
namespace {

using nlohmann::json;

constexpr int kLetterPixels = 192;
constexpr int kDrawingPixels = 136;
// A field's pixels to an em, or to an icon's longer side, and how many it reaches past the edge.
constexpr float kFieldPixels = 48;
constexpr int kReach = 8;

class Baker {
 public:
  void AddLetters(const Font& font) {
    for (char32_t character = ' '; character <= '~'; ++character) {
      const Letter letter = font.Render(character);
      const glm::vec2 center = letter.center / float{kLetterPixels};
      index_["letters"].push_back({{"field", AddField(letter.bitmap, kLetterPixels)},
                                   {"center", {center.x, center.y}},
                                   {"advance", letter.advance / kLetterPixels}});
    }
  }

  void AddIcon(const std::string& name, const Bitmap& untrimmed, bool coloured) {
    const Bitmap bitmap = Trimmed(untrimmed);
    const glm::vec2 size(bitmap.size());
    const float side = std::max(size.x, size.y);
    json& icon = index_["icons"][name];
    icon = {{"field", AddField(bitmap, side)}, {"size", {size.x / side, size.y / side}}};
    if (coloured) icon["picture"] = pictures_.Add(bitmap);
  }

  void Write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    fields_.Write(folder / "fields.png");
    pictures_.Write(folder / "pictures.png");
    std::ofstream(folder / "sheets.json") << index_;
  }

 private:
  json AddField(const Bitmap& bitmap, float pixelsPerUnit) {
    return fields_.Add(DistanceField(bitmap, pixelsPerUnit / kFieldPixels, kReach));
  }

  Sheet<float> fields_{1};
  // With room for the smaller mipmaps to blur into.
  Sheet<glm::vec4> pictures_{6};
  json index_ = {{"fieldPixels", kFieldPixels}, {"reach", kReach}};
};

// An icon is the hexadecimal code of an emoji, or the parts of a drawing.
void AddIcons(Baker& baker, const json& icons, const Font& emoji) {
  for (const auto& [name, icon] : icons.items()) {
    if (icon.is_string()) {
      const auto code = static_cast<char32_t>(std::stoul(icon.get<std::string>(), nullptr, 16));
      baker.AddIcon(name, emoji.Render(code).bitmap, true);
    } else {
      baker.AddIcon(name, Draw(icon, kDrawingPixels), icon.front().contains("color"));
    }
  }
}

}  // namespace
}  // namespace rimguard::bake

int main(int argc, char** argv) try {
  using namespace rimguard::bake;
  if (argc != 5) throw std::runtime_error("usage: bake TEXT_FONT EMOJI_FONT ICONS.json FOLDER");
  Baker baker;
  baker.AddLetters(Font(argv[1], kLetterPixels));
  AddIcons(baker, json::parse(std::ifstream(argv[3])), Font(argv[2], 0));
  baker.Write(argv[4]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bake: " << error.what() << '\n';
  return 1;
}
