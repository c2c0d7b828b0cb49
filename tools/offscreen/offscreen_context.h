#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "offscreen/picture.h"

namespace rimguard {

// An OpenGL context without a window or a display, and a Renderer in it. One at a time.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();

  // Draws at the size of the world's Screen, and waits until the frame is done.
  void Draw(World& world);
  // Draws, and reads the frame back.
  Picture Capture(World& world);

  Renderer& renderer() { return renderer_; }

 private:
  class Surface;

  std::unique_ptr<Surface> surface_;
  Renderer renderer_;
};

}  // namespace rimguard
