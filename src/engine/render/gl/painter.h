#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace rimguard {

struct PaintContext {
  World& world;
  DrawStats& stats;
  // To clip space: from the world, or for the screen from canvas units.
  Mat4 toClip{1};
  // The layers that the camera sees.
  std::uint32_t layerMask = ~0U;
  // The texture that holds a camera's picture; 0 while no camera has drawn it.
  std::function<GLuint(const RenderTexturePtr&)> textureOf;
};

// A veil over the whole window: a colour, not premultiplied, at two rows of the window, and
// between and beyond them linearly. The default is clear.
struct ScreenVeil {
  Vec4 low{0};
  Vec4 high{0};
  // In pixels from the window's bottom.
  float lowRow = 0;
  float highRow = 1;
};

// Draws canvases for the Renderer, which makes a new one for each GL context. Colours go to the
// target as sRGB. On entry the viewport is set, faces are not culled, depth is not written, and
// blending is on for premultiplied alpha.
class Painter {
 public:
  virtual ~Painter() = default;

  // For each camera, after everything else it sees. The depth test is on.
  virtual void PaintWorld(const PaintContext& context) = 0;
  // Once a frame, before PaintScreen: lays out the canvases on the screen. With `givesVeil`, when
  // the first layer they paint is a veil over the whole screen, it is left to the caller, who puts
  // it on the world's picture in the same pass, and returned. Otherwise the veil is clear.
  virtual ScreenVeil LayOutScreen(const PaintContext& context, bool givesVeil) = 0;
  // Once a frame, last: what LayOutScreen laid out. There is no depth buffer. It must leave the
  // scissor test off.
  virtual void PaintScreen(const PaintContext& context) = 0;
};

}  // namespace rimguard
