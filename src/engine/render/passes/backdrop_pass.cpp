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
  DrawPicture(frame, ScreenVeil{}, stats);
}

// The frame is drawn in next, and a texture bound as it is would be read and written at once.
void BackdropPass::DrawPicture(const gl::Frame& frame, const ScreenVeil& veil, DrawStats& stats) {
  picture_.Use();
  picture_.Set("veilLow", veil.low);
  picture_.Set("veilHigh", veil.high);
  picture_.Set("veilRows", Vec2(veil.lowRow, veil.highRow));
  frame.texture().Bind();
  picture_.Set("pictureSize", Vec2(frame.picture()));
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
