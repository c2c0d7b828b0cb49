#pragma once

#include "engine/render/gl/objects.h"

namespace rimguard::gl {

// The anti-aliased samples, with depth, in which every picture is drawn before it is resolved into
// its own texture. Pictures take turns with one set, whose corner each uses: a software renderer
// keeps samples in the process's memory, at 32 bytes a pixel.
class SampleFrame {
 public:
  // Grows to hold a picture of `size` with `samples`, and binds it with the viewport on its corner.
  void Begin(glm::ivec2 size, int samples);
  GLuint framebuffer() const { return framebuffer_.id(); }

 private:
  glm::ivec2 size_{0};
  int samples_ = 0;
  Name color_{glGenRenderbuffers, glDeleteRenderbuffers};
  Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
  Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
};

// An anti-aliased picture with depth, drawn in a SampleFrame, which ends up in a texture.
class ColorTarget {
 public:
  ColorTarget(glm::ivec2 size, int samples);

  // Binds the frame for it, and sets the viewport to its size.
  void Begin(SampleFrame& frame) const;
  // Brings the texture up to date from the frame.
  void Finish(const SampleFrame& frame) const;

  glm::ivec2 size() const { return size_; }
  const Texture2d& texture() const { return texture_; }

 private:
  glm::ivec2 size_;
  int samples_;
  Texture2d texture_;
  Name resolved_{glGenFramebuffers, glDeleteFramebuffers};
};

// A square of depths, read through a shadow sampler.
class DepthTarget {
 public:
  explicit DepthTarget(int size);

  // Binds it, and sets the viewport to all of it.
  void Begin() const;
  const Texture2d& texture() const { return texture_; }

 private:
  int size_;
  Texture2d texture_;
  Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
};

}  // namespace rimguard::gl
