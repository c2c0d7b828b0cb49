#pragma once

#include <memory>

namespace rimguard {

class World;

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;

  void Count(int trianglesInCall) {
    ++drawCalls;
    triangles += trianglesInCall;
  }
};

// Draws a world with OpenGL ES 3.0. A context must be current for as long as it exists.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  ~Renderer();

  // Draws the cameras that have a target, then the main camera and the interface into the default
  // framebuffer, which must have the size of the world's Screen. That needs no depth or samples.
  void Draw(World& world);
  // Of the last Draw, with shadows and interface.
  DrawStats stats() const { return stats_; }

  // Forgets everything it has uploaded. The next Draw, in a new context, uploads it again.
  void OnContextLost();

  // Counts a drawing for each camera that Draw would draw, without drawing anything and without
  // a context, so that what waits for a camera's picture goes on as if it had been drawn.
  static void PassOver(World& world);

 private:
  class Device;

  std::unique_ptr<Device> device_;
  DrawStats stats_;
};

}  // namespace rimguard
