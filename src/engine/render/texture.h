#pragma once

#include <functional>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace rimguard {

// sRGB pixels with straight alpha, in rows from v = 0. It repeats in both directions.
struct Texture {
  glm::ivec2 size{0};
  std::vector<glm::u8vec4> pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

// Asks `colorAt` for the colour at the middle of each pixel, with uv from 0 to 1.
TexturePtr PaintTexture(glm::ivec2 size, const std::function<Color(Vec2 uv)>& colorAt);

// A picture that a Camera draws and the interface shows. Its pixels live only in the renderer, with
// premultiplied alpha and v = 0 at the bottom.
struct RenderTexture {
  glm::ivec2 size{512};
  int samples = 2;
};

using RenderTexturePtr = std::shared_ptr<const RenderTexture>;

}  // namespace rimguard
