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
  picture_.Use();
  picture_.Set("pictureSize", Vec2(picture.size()));
  picture_.Set("veilLow", veil.low);
  picture_.Set("veilHigh", veil.high);
  picture_.Set("veilRows", Vec2(veil.lowRow, veil.highRow));
  picture.texture().Bind();
  Cover(stats);
}

void BackdropPass::Cover(DrawStats& stats) const {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

}  // namespace rimguard
