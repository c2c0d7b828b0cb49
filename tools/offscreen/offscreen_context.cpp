/*
 * Draws a World into an EGL pbuffer and reads the pixels back as a Picture. The constructor of
 * Surface finds the display, the config and the context, but the pbuffer comes with the first
 * Resize(), which also makes the context current. Draw() therefore resizes before it renders, and
 * Capture() reads back only after Draw() has finished the frame.
 */
#include "offscreen/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <array>

#include "engine/input/screen.h"
#include "engine/scene/world.h"

namespace rimguard {

class OffscreenContext::Surface {
 public:
  Surface() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 7> kWanted = {EGL_SURFACE_TYPE,
                                               EGL_PBUFFER_BIT,
                                               EGL_RENDERABLE_TYPE,
                                               EGL_OPENGL_ES3_BIT,
                                               EGL_BUFFER_SIZE,
                                               24,
                                               EGL_NONE};
    constexpr std::array<EGLint, 3> kVersion = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // This stays 0 if the display cannot be initialised, and then no context is made, so the one
    // check at the end covers a failure at any of the steps.
    EGLint found = 0;
    if (eglInitialize(display_, nullptr, nullptr)) {
      eglChooseConfig(display_, kWanted.data(), &config_, 1, &found);
    }
    if (found > 0) context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion.data());
    if (context_ == EGL_NO_CONTEXT) Fatal("no offscreen OpenGL ES 3 context is available");
  }
  Surface(const Surface&) = delete;

  ~Surface() {
    // EGL puts off destroying a surface or context that is current, so both are released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
  }

  void Resize(glm::ivec2 size) {
    // The new size is stored and the old one compared in one go. A repeated size keeps the surface
    // it has.
    if (std::exchange(size_, size) == size) return;
    const std::array<EGLint, 5> shape = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    EGLSurface old =
        std::exchange(surface_, eglCreatePbufferSurface(display_, config_, shape.data()));
    // The new surface becomes current before the old one goes, so the context is never left on a
    // destroyed surface.
    eglMakeCurrent(display_, surface_, surface_, context_);
    if (old != EGL_NO_SURFACE) eglDestroySurface(display_, old);
  }

 private:
  EGLDisplay display_;
  EGLConfig config_ = nullptr;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  glm::ivec2 size_{0};
};

OffscreenContext::OffscreenContext() : surface_(std::make_unique<Surface>()) {}
OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::Draw(World& world) {
  surface_->Resize(world.Shared<Screen>().windowPixels());
  renderer_.Draw(world);
  glFinish();
  if (const GLenum error = glGetError()) Fatal(fmt::format("OpenGL reported error {:#x}", error));
}

Picture OffscreenContext::Capture(World& world) {
  Draw(world);
  const glm::ivec2 size = world.Shared<Screen>().windowPixels();
  std::vector<glm::u8vec4> fromBottom(static_cast<std::size_t>(size.x) * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.data());

  Picture picture{.size = size};
  picture.pixels.reserve(fromBottom.size());
  // OpenGL hands over the bottom row first and a Picture starts at the top, so the rows are copied
  // from the last to the first. The alpha that was drawn is replaced by 255.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      picture.pixels.emplace_back(glm::u8vec3(fromBottom[y * size.x + x]), 255);
    }
  }
  return picture;
}

}  // namespace rimguard
