/*
 * Crops bitmaps to what is visible and turns them into signed distance fields. DistanceField
 * gathers the outline once as a list of points, then searches that whole list for each pixel of
 * the field, so the cost grows with both. The sign comes from the coverage at the same place,
 * compared with the same half that defines the outline.
 */
#include "bitmap.h"

#include <algorithm>
#include <cmath>

namespace rimguard::bake {
namespace {

constexpr float kHalfCovered = 0.5F;

// The points between neighbouring pixels at which the coverage passes one half.
std::vector<glm::vec2> Outline(const Bitmap& bitmap) {
  std::vector<glm::vec2> points;
  // Starting at -1 gives a shape that touches the left or top edge an outline against the zeros
  // outside.
  for (int y = -1; y < bitmap.size().y; ++y) {
    for (int x = -1; x < bitmap.size().x; ++x) {
      for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
        const float here = bitmap.At({x, y}).a - kHalfCovered;
        const float next = bitmap.At(glm::ivec2(x, y) + step).a - kHalfCovered;
        if ((here < 0) == (next < 0)) continue;
        // Coverage of 0.9 beside 0.2 puts the point 0.4 / 0.7 of the way across. The signs differ
        // here, so the divisor cannot be zero.
        points.push_back(glm::vec2(x, y) + 0.5F + glm::vec2(step) * (here / (here - next)));
      }
    }
  }
  return points;
}

float CoverageAt(const Bitmap& bitmap, glm::vec2 point) {
  const glm::ivec2 corner(glm::floor(point - 0.5F));
  const glm::vec2 part = glm::fract(point - 0.5F);
  const auto row = [&](int y) {
    return glm::mix(bitmap.At({corner.x, y}).a, bitmap.At({corner.x + 1, y}).a, part.x);
  };
  return glm::mix(row(corner.y), row(corner.y + 1), part.y);
}

}  // namespace

Bitmap Trimmed(const Bitmap& bitmap) {
  glm::ivec2 low = bitmap.size();
  glm::ivec2 high(0);
  bitmap.ForEach([&](glm::ivec2 p) {
    if (bitmap.At(p).a == 0) return;
    low = glm::min(low, p);
    high = glm::max(high, p + 1);
  });
  // If no pixel is visible, high stays below low and the clamp yields an empty bitmap.
  Bitmap trimmed(glm::max(high - low, 0));
  trimmed.ForEach([&](glm::ivec2 p) { trimmed.Set(p, bitmap.At(low + p)); });
  return trimmed;
}

Field DistanceField(const Bitmap& bitmap, float shrink, int reach) {
  const std::vector<glm::vec2> outline = Outline(bitmap);
  const glm::vec2 size(bitmap.size());
  const float farthest = static_cast<float>(reach) * shrink;
  Field field(glm::ivec2(glm::ceil(size / shrink)) + 2 * reach);
  field.ForEach([&](glm::ivec2 p) {
    const glm::vec2 point =
        size / 2.0F + (glm::vec2(p) + 0.5F - glm::vec2(field.size()) / 2.0F) * shrink;
    // Starting from the reach caps the distance, which keeps the result between 0 and 1.
    float nearest = farthest * farthest;
    for (const glm::vec2 edge : outline) {
      nearest = std::min(nearest, glm::dot(edge - point, edge - point));
    }
    const float side = CoverageAt(bitmap, point) < kHalfCovered ? -1 : 1;
    // With a shrink of 4 and a reach of 8, a point 16 bitmap pixels inside gets 0.5 + 16 / 64 =
    // 0.75.
    field.Set(p, 0.5F + side * std::sqrt(nearest) / (2 * farthest));
  });
  return field;
}

}  // namespace rimguard::bake
