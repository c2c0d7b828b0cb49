#pragma once

#include <algorithm>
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

using ColorAt = std::function<Color(Vec2 uv)>;

// Asks `colorAt` for the colour at the middle of each pixel, with uv from 0 to 1.
TexturePtr PaintTexture(glm::ivec2 size, const ColorAt& colorAt);

// Paints a texture as PaintTexture does, but a few rows at a time, so that a large one need not
// cost any one frame all of its time.
class TexturePainting {
 public:
  TexturePainting(glm::ivec2 size, ColorAt colorAt);

  // Paints at least one more row, and as many as fit in `pixels`. True once every row is painted.
  bool Continue(int pixels);
  bool done() const {
    return std::ssize(texture_.pixels) == std::max(texture_.size.x * texture_.size.y, 0);
  }
  // The finished texture, which leaves this painting empty.
  TexturePtr Finish();

 private:
  Texture texture_;
  ColorAt colorAt_;
};

// A picture that a Camera draws and the interface shows. Its pixels live only in the renderer, with
// premultiplied alpha and v = 0 at the bottom.
struct RenderTexture {
  glm::ivec2 size{512};
  // Whether the renderer holds a drawing in it: set as a camera draws into it, and cleared when the
  // context that held it is lost, after which a camera must draw it again.
  mutable bool holdsDrawing = false;
};

using RenderTexturePtr = std::shared_ptr<const RenderTexture>;

}  // namespace rimguard
