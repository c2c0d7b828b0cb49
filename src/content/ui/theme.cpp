/*
 * Makes plates as plain Sprite values from a hue's shades: light to base for the face, ink for the
 * outline and dark for the lip. Fields left out keep Sprite's defaults. CardPlate starts from
 * ButtonPlate and QuietPlate from GlassPlate, so a change to either base carries over.
 */
#include "content/ui/theme.h"

namespace rimguard {

Sprite ButtonPlate(const Hue& hue, float radius) {
  return {.radius = radius,
          .fill = hue.light,
          .fillBottom = hue.base,
          .outline = 6,
          .outlineColor = hue.ink,
          .lip = 15,
          .lipColor = hue.dark,
          .gloss = 0.45F,
          .shadow = 9};
}

Sprite CardPlate(const Hue& hue, float radius) {
  // Only the four fields below differ from a button; colours and radius stay in step with it.
  Sprite plate = ButtonPlate(hue, radius);
  plate.outline = 8;
  plate.lip = 18;
  plate.gloss = 0;
  plate.shadow = 16;
  return plate;
}

Sprite ChipPlate(const Hue& hue, float radius) {
  return {.radius = radius,
          .fill = hue.light,
          .fillBottom = hue.base,
          .outline = 5,
          .outlineColor = hue.ink};
}

Sprite WellPlate(float radius) {
  return {.radius = radius, .fill = Rgb(0xb9cff7), .fillBottom = Rgb(0xd0e1ff)};
}

Sprite GlassPlate(float radius) {
  return {
      .radius = radius, .fill = kInk.WithAlpha(0.66F), .outline = 5, .outlineColor = Rgb(0x4a5aa8)};
}

Sprite QuietPlate() {
  Sprite plate = GlassPlate();
  plate.outlineColor = hue::kWhite.dark;
  return plate;
}

}  // namespace rimguard
