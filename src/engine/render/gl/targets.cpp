#include "engine/render/gl/targets.h"

#include <algorithm>
#include <array>

namespace rimguard::gl {

void SampleFrame::Begin(glm::ivec2 size, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  if (glm::any(glm::greaterThan(size, size_)) || samples > samples_) {
    size_ = glm::max(size, size_);
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples_ = std::max(samples, samples_);
    const auto attach = [&](const Name& buffer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples_, mostSamples), format,
                                       size_.x, size_.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }
  glViewport(0, 0, size.x, size.y);
  glScissor(0, 0, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
}

ColorTarget::ColorTarget(glm::ivec2 size, int samples)
    : size_(glm::max(size, 1)), samples_(samples), texture_({.size = size_}) {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

void ColorTarget::Begin(SampleFrame& frame) const { frame.Begin(size_, samples_); }

// The scissor keeps clears in the corner, where a picture also draws nothing beyond its edges.
void ColorTarget::Finish(const SampleFrame& frame) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.id());
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Spares a phone writing the samples out to memory.
  constexpr std::array<GLenum, 2> kSpent = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateSubFramebuffer(GL_READ_FRAMEBUFFER, kSpent.size(), kSpent.data(), 0, 0, size_.x,
                             size_.y);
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
