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

void BackdropPass::DrawPicture(const gl::ColorTarget& picture, const ScreenVeil& veil,
                               DrawStats& stats) {
  picture.texture().Bind();
  const bool veiled = veil.low.a > 0 || veil.high.a > 0;
  // A driver builds a program for a state when it is first drawn with in it: both are drawn for
  // the first picture, so that the frame that first shows a veil builds none. The one drawn only
  // to be built is not counted.
  DrawStats uncounted;
  if (!veiled || !drawnYet_) {
    // A plain copy, which a software renderer does faster.
    picture_.Use();
    picture_.Set("pictureSize", Vec2(picture.size()));
    Cover(veiled ? uncounted : stats);
  }
  if (veiled || !drawnYet_) {
    veiled_.Use();
    veiled_.Set("pictureSize", Vec2(picture.size()));
    veiled_.Set("veilLow", veil.low);
    veiled_.Set("veilHigh", veil.high);
    veiled_.Set("veilRows", Vec2(veil.lowRow, veil.highRow));
    Cover(veiled ? stats : uncounted);
  }
  drawnYet_ = true;
}

void BackdropPass::Cover(DrawStats& stats) const {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

}  // namespace rimguard
