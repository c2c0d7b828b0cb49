#pragma once

#include "engine/render/gl/objects.h"

namespace rimguard::gl {

// An anti-aliased picture with depth, which ends up in a texture.
class ColorTarget {
 public:
  ColorTarget(glm::ivec2 size, int samples);

  // Binds it, and sets the viewport to all of it.
  void Begin() const;
  // Brings the texture up to date.
  void Finish() const;

  glm::ivec2 size() const { return size_; }
  const Texture2d& texture() const { return texture_; }

 private:
  glm::ivec2 size_;
  Texture2d texture_;
  Name color_{glGenRenderbuffers, glDeleteRenderbuffers};
  Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
  Name sampled_{glGenFramebuffers, glDeleteFramebuffers};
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
