#pragma once

#include <optional>

#include "engine/render/gl/objects.h"

namespace rimguard::gl {

// The picture with depth, one sample a pixel, in which every picture is drawn. Pictures take turns
// with one frame, each in its corner, and each is smoothed out of it onto the screen or into a
// texture of its own before the next one begins.
class Frame {
 public:
  // Grows to hold a picture of `size`, and binds it with the viewport and scissor on its corner.
  void Begin(glm::ivec2 size);
  // Ends the picture, with the frame still bound: lifts the scissor, and tells the driver that the
  // depths are spent, which spares a phone writing them out to memory.
  void Finish() const;

  // Of the picture last begun, in the corner of the texture.
  glm::ivec2 picture() const { return picture_; }
  const Texture2d& texture() const { return *color_; }

 private:
  glm::ivec2 size_{0};
  glm::ivec2 picture_{0};
  std::optional<Texture2d> color_;
  Name depth_{glGenRenderbuffers, glDeleteRenderbuffers};
  Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
};

// A texture that a picture is copied into out of the Frame.
class ColorTarget {
 public:
  explicit ColorTarget(glm::ivec2 size);

  // Binds it to be drawn in, with the viewport on all of it.
  void Begin() const;

  glm::ivec2 size() const { return size_; }
  const Texture2d& texture() const { return texture_; }

 private:
  glm::ivec2 size_;
  Texture2d texture_;
  Name framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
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
