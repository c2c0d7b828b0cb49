#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace rimguard {

class ProgramStore;
class World;

// The passes of a drawing: the shadow maps, the cameras that draw into textures, the main camera,
// and the interface over the window.
enum class RenderPass { kShadows, kPictures, kScene, kInterface };
inline constexpr std::array<std::string_view, 4> kRenderPassNames = {"shadows", "pictures", "scene",
                                                                     "interface"};

struct DrawStats {
  int drawCalls = 0;
  // In all passes, and in each by RenderPass.
  int triangles = 0;
  std::array<int, kRenderPassNames.size()> trianglesIn{};
  // That the interface's triangles cover on the screen, a pixel once for each triangle over it.
  int interfacePixels = 0;
  // The pass that is drawing.
  RenderPass pass = RenderPass::kScene;

  void Count(int trianglesInCall) {
    ++drawCalls;
    triangles += trianglesInCall;
    trianglesIn[static_cast<std::size_t>(pass)] += trianglesInCall;
  }
};

// Draws a world with OpenGL ES 3.0. A context must be current for as long as it exists.
class Renderer {
 public:
  // Programs are loaded from `programs` where it has them and kept in it where it has not. It must
  // outlive the renderer, and only one renderer that keeps programs exists at a time.
  explicit Renderer(ProgramStore* programs = nullptr);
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
