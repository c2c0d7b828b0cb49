#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace rimguard {
namespace {

// Painted a few rows at a time, a texture comes out as it would in one go, whatever the steps.
TEST(TexturePainting, GivesInStepsWhatPaintingInOneGoGives) {
  const ColorAt stripes = [](Vec2 uv) { return Color{uv.x, uv.y, uv.x * uv.y, 1}; };
  const TexturePtr whole = PaintTexture({7, 5}, stripes);
  // Seven pixels a row: at least a row a step, and only whole rows.
  const struct {
    int pixels;
    int steps;
  } cases[] = {{0, 5}, {6, 5}, {7, 5}, {15, 3}, {21, 2}, {100, 1}};
  for (const auto [pixels, expectedSteps] : cases) {
    TexturePainting painting({7, 5}, stripes);
    int steps = 1;
    while (!painting.Continue(pixels)) ++steps;
    EXPECT_EQ(steps, expectedSteps) << pixels;
    EXPECT_TRUE(painting.Finish()->pixels == whole->pixels) << pixels;
  }
}

}  // namespace
}  // namespace rimguard
