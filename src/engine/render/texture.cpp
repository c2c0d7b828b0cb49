/*
 * Paints pixels row by row from a colour function, at once or in instalments. The count of stored
 * pixels is the only record of progress, so each Continue resumes from it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace rimguard {

TexturePtr PaintTexture(glm::ivec2 size, const ColorAt& colorAt) {
  TexturePainting painting(size, colorAt);
  painting.Continue(size.x * size.y);
  return painting.Finish();
}

TexturePainting::TexturePainting(glm::ivec2 size, ColorAt colorAt)
    : texture_{.size = size}, colorAt_(std::move(colorAt)) {
  texture_.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
}

bool TexturePainting::Continue(int pixels) {
  const glm::ivec2 size = texture_.size;
  const int first = static_cast<int>(texture_.pixels.size()) / std::max(size.x, 1);
  // At a width of 256, a budget of 1000 pixels gives 3 rows, and 100 still gives one.
  const int rows = std::max(pixels / std::max(size.x, 1), 1);
  for (int y = first; y < std::min(first + rows, size.y); ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Color color = colorAt_((Vec2(x, y) + 0.5F) / Vec2(size));
      const Vec4 channels = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0F, 1.0F);
      // Conversion to bytes truncates, so the added half rounds: 0.5 becomes 128.
      texture_.pixels.emplace_back(channels * 255.0F + 0.5F);
    }
  }
  return done();
}

TexturePtr TexturePainting::Finish() {
  return std::make_shared<const Texture>(std::exchange(texture_, {}));
}

}  // namespace rimguard
