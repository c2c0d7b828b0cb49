/*
 * Rasterises a JSON list of parts into a square bitmap. Draw takes the parts in order, so a later
 * one covers or erases what is already there, and hands each turned copy to DrawPart. That
 * measures the distance from every pixel's centre to the path and turns it into a share of ink.
 * Geometry stays in drawing units until that last step.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace rimguard::bake {
namespace {

constexpr float kSide = 100;

using Path = std::vector<glm::vec2>;

Path ReadPath(const std::vector<float>& numbers, float turn) {
  // The matrix is given column by column. As y points down, a positive turn runs clockwise.
  const glm::mat2 rotation(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn));
  Path path;
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    path.push_back(rotation * (glm::vec2(numbers[i], numbers[i + 1]) - kSide / 2) + kSide / 2);
  }
  return path;
}

glm::vec4 ReadColor(const std::string& hex) {
  const auto rgb = std::stoul(hex, nullptr, 16);
  return glm::vec4((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255) / 255.0F;
}

// Negative inside a closed path.
float Distance(const Path& path, bool closed, glm::vec2 p) {
  // For a line of one point this is the whole answer, since the loop below has no segment to
  // visit.
  float nearest = glm::distance(p, path.front());
  bool inside = false;
  for (std::size_t i = 0; i + (closed ? 0 : 1) < path.size(); ++i) {
    const glm::vec2 from = path[i];
    const glm::vec2 edge = path[(i + 1) % path.size()] - from;
    const float along = std::clamp(glm::dot(p - from, edge) / glm::dot(edge, edge), 0.0F, 1.0F);
    nearest = std::min(nearest, glm::distance(p, from + edge * along));
    // Counts the edges crossed by a ray to the right; an odd count means inside. The uneven
    // comparison counts a shared corner once and rules out level edges before the division by
    // edge.y.
    const bool level = (from.y > p.y) != (from.y + edge.y > p.y);
    if (closed && level && p.x < from.x + edge.x * (p.y - from.y) / edge.y) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

void DrawPart(const nlohmann::json& part, float turn, Bitmap& bitmap) {
  const bool closed = part.contains("polygon");
  const Path path = ReadPath(part.at(closed ? "polygon" : "line"), turn);
  const float penRadius = part.value("width", 0.0F) / 2;
  // Blending towards zero in all four channels erases, because the colours are premultiplied.
  const glm::vec4 ink =
      part.value("cut", false) ? glm::vec4(0) : ReadColor(part.value("color", "ffffff"));
  const float pixel = kSide / static_cast<float>(bitmap.size().x);
  bitmap.ForEach([&](glm::ivec2 p) {
    const float outside = Distance(path, closed, (glm::vec2(p) + 0.5F) * pixel) - penRadius;
    // The edge is a ramp one pixel wide: a centre right on it takes half the ink, and one half a
    // pixel further out takes none.
    bitmap.Set(p, glm::mix(bitmap.At(p), ink, std::clamp(0.5F - outside / pixel, 0.0F, 1.0F)));
  });
}

}  // namespace

Bitmap Draw(const nlohmann::json& parts, int pixels) {
  Bitmap bitmap({pixels, pixels});
  for (const nlohmann::json& part : parts) {
    const int copies = part.value("copies", 1);
    const float step = glm::two_pi<float>() / static_cast<float>(copies);
    for (int i = 0; i < copies; ++i) DrawPart(part, step * static_cast<float>(i), bitmap);
  }
  return bitmap;
}

}  // namespace rimguard::bake
