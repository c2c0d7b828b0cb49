#pragma once

#include "engine/render/gl/painter.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/targets.h"
#include "engine/render/passes/view.h"

namespace rimguard {

// Fills the viewport wherever nothing nearer has been drawn.
class BackdropPass {
 public:
  void DrawSky(const View& view);
  // Copies the frame's picture, its edges smoothed, over the viewport: into a picture's own
  // texture, or onto the screen with the interface's veil over it.
  void DrawPicture(const gl::Frame& frame, DrawStats& stats);
  void DrawPicture(const gl::Frame& frame, const ScreenVeil& veil, DrawStats& stats);

 private:
  void Cover(DrawStats& stats) const;

  gl::Program sky_{"backdrop"};
  gl::Program picture_{"backdrop", "#define PICTURE"};
  gl::Name noVertices_{glGenVertexArrays, glDeleteVertexArrays};
};

}  // namespace rimguard
