/*
 * Attaches textures and a depth buffer to framebuffers and directs drawing into them. Frame is
 * shared by pictures of different sizes, so its Begin also confines drawing to a corner with the
 * scissor, which Finish lifts. The Begin of the other two targets leaves the scissor test alone,
 * so it belongs after Finish, or the last picture's corner would still clip it.
 */
#include "engine/render/gl/targets.h"

namespace rimguard::gl {

// The scissor keeps clears in the corner, where a picture also draws nothing beyond its edges.
void Frame::Begin(glm::ivec2 size) {
  picture_ = glm::max(size, 1);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // Each side grows by itself and never shrinks: 800 by 600 followed by 600 by 900 makes 800 by
  // 900. The size starts at 0 and a picture is at least 1 by 1, so the first call creates the
  // texture.
  if (glm::any(glm::greaterThan(picture_, size_))) {
    size_ = glm::max(picture_, size_);
    color_.emplace(TextureDef{.size = size_});
    // A texture bound while the frame is drawn in would be read and written at once.
    glBindTexture(GL_TEXTURE_2D, 0);
    // Growing made a new texture under a new name, so it has to be attached again.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  }
  glViewport(0, 0, picture_.x, picture_.y);
  glScissor(0, 0, picture_.x, picture_.y);
  glEnable(GL_SCISSOR_TEST);
}

void Frame::Finish() const {
  glDisable(GL_SCISSOR_TEST);
  const GLenum depth = GL_DEPTH_ATTACHMENT;
  // Acts on the framebuffer now bound, so this must come before another target is bound.
  glInvalidateSubFramebuffer(GL_FRAMEBUFFER, 1, &depth, 0, 0, picture_.x, picture_.y);
}

// `size_` is declared before `texture_`, so the texture is made with the size already raised to at
// least 1.
ColorTarget::ColorTarget(glm::ivec2 size) : size_(glm::max(size, 1)), texture_({.size = size_}) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

void ColorTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, size_.x, size_.y);
}

DepthTarget::DepthTarget(int size)
    : size_(size), texture_({.size = {size, size}, .format = GL_DEPTH_COMPONENT16}) {
  // Works on the texture that its constructor has just left bound; a shadow sampler needs this
  // mode to return the result of a comparison.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id(), 0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void DepthTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, size_, size_);
}

}  // namespace rimguard::gl
