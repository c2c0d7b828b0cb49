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
  // With the interface's veil over it.
  void DrawPicture(const gl::ColorTarget& picture, const ScreenVeil& veil, DrawStats& stats);

 private:
  void Cover(DrawStats& stats) const;

  gl::Program sky_{"backdrop"};
  gl::Program picture_{"backdrop", "#define PICTURE"};
  gl::Program veiled_{"backdrop", "#define PICTURE\n#define VEIL"};
  bool drawnYet_ = false;
  gl::Name noVertices_{glGenVertexArrays, glDeleteVertexArrays};
};

}  // namespace rimguard
