#include "engine/render/texture.h"

#include <utility>

namespace rimguard {

TexturePtr PaintTexture(glm::ivec2 size, const std::function<Color(Vec2 uv)>& colorAt) {
  Texture texture{.size = size};
  texture.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Color color = colorAt((Vec2(x, y) + 0.5F) / Vec2(size));
      const Vec4 channels = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0F, 1.0F);
      texture.pixels.emplace_back(channels * 255.0F + 0.5F);
    }
  }
  return std::make_shared<const Texture>(std::move(texture));
}

}  // namespace rimguard
