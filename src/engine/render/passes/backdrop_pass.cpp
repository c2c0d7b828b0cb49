#include "engine/render/passes/backdrop_pass.h"

#include "engine/scene/object.h"

namespace rimguard {

void BackdropPass::DrawSky(const View& view) {
  const Camera& camera = view.camera;
  sky_.Use();
  sky_.Set("toDirection", Compose(Vec3(0), camera.object().rotation(), {camera.halfExtent(), 1}));
  sky_.Set("top", Channels(view.atmosphere.skyTop));
  sky_.Set("horizon", Channels(view.atmosphere.skyHorizon));
  Cover(view.stats);
}

void BackdropPass::DrawPicture(const gl::Frame& frame, DrawStats& stats) {
  picture_.Use();
  Copy(picture_, frame, stats);
}

void BackdropPass::DrawPicture(const gl::Frame& frame, const ScreenVeil& veil, DrawStats& stats) {
  const bool veiled = veil.low.a > 0 || veil.high.a > 0;
  // A driver builds a program for a state when it is first drawn with in it: both are drawn for
  // the first picture, so that the frame that first shows a veil builds none. The one drawn only
  // to be built is not counted.
  DrawStats uncounted;
  if (!veiled || !drawnYet_) {
    // A plain copy, which a software renderer does faster.
    picture_.Use();
    Copy(picture_, frame, veiled ? uncounted : stats);
  }
  if (veiled || !drawnYet_) {
    veiled_.Use();
    veiled_.Set("veilLow", veil.low);
    veiled_.Set("veilHigh", veil.high);
    veiled_.Set("veilRows", Vec2(veil.lowRow, veil.highRow));
    Copy(veiled_, frame, veiled ? stats : uncounted);
  }
  drawnYet_ = true;
}

// The frame is drawn in next, and a texture bound as it is would be read and written at once.
void BackdropPass::Copy(gl::Program& program, const gl::Frame& frame, DrawStats& stats) const {
  frame.texture().Bind();
  program.Set("pictureSize", Vec2(frame.picture()));
  Cover(stats);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void BackdropPass::Cover(DrawStats& stats) const {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

}  // namespace rimguard
