#include "engine/render/gl/targets.h"

#include <algorithm>
#include <array>

namespace rimguard::gl {

ColorTarget::ColorTarget(glm::ivec2 size, int samples)
    : size_(glm::max(size, 1)), texture_({.size = size_}) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  const auto attach = [&](const Name& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format,
                                     size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_.id());
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

void ColorTarget::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_.id());
  glViewport(0, 0, size_.x, size_.y);
}

void ColorTarget::Finish() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.id());
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Spares a phone writing the samples out to memory.
  constexpr std::array<GLenum, 2> kSpent = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kSpent.size(), kSpent.data());
}

DepthTarget::DepthTarget(int size)
    : size_(size), texture_({.size = {size, size}, .format = GL_DEPTH_COMPONENT16}) {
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
