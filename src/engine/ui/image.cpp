/*
 * Paints a sprite as an icon, else as a wheel of rays, else as a plate. Image::Paint works on its
 * own copy of the brush, so the painters can change frame and crop without disturbing the caller.
 * A plate is laid down from back to front: shadow, lip, face, gloss.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/paint/brush.h"

namespace rimguard {
namespace {

constexpr Color kShadow = Rgb(0x0b1030).WithAlpha(0.35F);
// The part of its node that an icon fills, leaving room for its outline.
constexpr float kIconFit = 0.88F;
// The width of a hollow icon's outline, as a fraction of its size.
constexpr float kHollowRim = 0.035F;

void PaintIcon(const Sprite& sprite, Brush& brush) {
  const Glyph& icon = brush.glyphs().Icon(sprite.icon);
  const Box& box = brush.frame.box;
  const Vec2 fit = box.size() / icon.size * kIconFit;
  // The smaller ratio fits both ways: an icon of size (1, 1) in a node of 100 by 50 gets 44, not
  // 88.
  const float size = std::min(fit.x, fit.y);
  if (sprite.shadow > 0) {
    brush.DrawGlyph(icon, box.center() - Vec2(0, sprite.shadow), size, kShadow, 0.07F);
  }
  if (sprite.hollow) {
    brush.DrawGlyph(icon, box.center(), size, sprite.outlineColor, kHollowRim);
    brush.DrawGlyph(icon, box.center(), size, sprite.fill);
    return;
  }
  brush.DrawIcon(icon, box.center(), size, sprite.fill, sprite.outlineColor);
}

// Each ray is a sector that stands on the middle of the node.
void PaintRays(const Sprite& sprite, Brush& brush) {
  const Box box = brush.frame.box;
  const float length = box.size().y / 2;
  const float step = 360 / static_cast<float>(sprite.rays);
  // With 12 rays the step is 30 degrees and each ray sweeps 15, so 7.5 to either side, a quarter
  // of the step. The crop below trims each quad to that width.
  const float halfWidth = length * glm::sin(glm::radians(step / 4));
  const Vec2 turn(glm::cos(glm::radians(step)), glm::sin(glm::radians(step)));
  brush.frame.origin = brush.frame.ToCanvas(box.center());
  brush.crop = {{-halfWidth, 0}, {halfWidth, length}};
  for (int i = 0; i < sprite.rays; ++i) {
    // The box reaches equally far below the middle, so a ray shows only the upper half of the
    // gradient: from 0 at its tip to the sprite's own alpha, halfway to the doubled one, at its
    // foot.
    brush.Draw({.box = BoxAround(Vec2(0), Vec2(2 * length)),
                .fill = sprite.fill.WithAlpha(0),
                .fillBottom = sprite.fill.WithAlpha(2 * sprite.fill.a),
                .sweep = step / 2});
    brush.frame.axes *= glm::mat2(turn.x, turn.y, -turn.y, turn.x);
  }
}

void PaintGloss(const Sprite& sprite, const Patch& face, Brush& brush) {
  const Vec2 size = face.box.size();
  const float radius = std::min({face.radius, size.x / 2, size.y / 2});
  const float margin = face.outline + std::min(size.y * 0.06F, 8.0F);
  Box box = Grown(face.box, Vec2(-margin));
  // Only the upper half is drawn. The negative alpha at the bottom makes the gloss fade to (1 -
  // 0.3) / 2 = 0.35 of its strength where the crop ends.
  brush.crop.min.y = std::max(brush.crop.min.y, box.center().y);
  brush.Draw({.box = box,
              .radius = std::max(radius - margin, 0.0F),
              .fill = kWhite.WithAlpha(sprite.gloss),
              .fillBottom = kWhite.WithAlpha(-0.3F * sprite.gloss)});
}

void PaintPlate(const Sprite& sprite, Brush& brush) {
  Patch plate{.box = brush.frame.box,
              .radius = sprite.radius,
              .fill = sprite.fill,
              .fillBottom = sprite.fillBottom,
              .outline = sprite.outline,
              .outlineColor = sprite.outlineColor,
              .blur = sprite.blur,
              .ring = sprite.ring,
              .sweep = sprite.sweep};
  // The blur spreads half its width past the edge, so the box shrinks by that much to stay within
  // the node.
  plate.box = Grown(plate.box, Vec2(-sprite.blur / 2));
  plate.box.max.y -= brush.sink;
  if (sprite.shadow > 0) {
    brush.Draw({.box = Moved(plate.box, {0, brush.sink / 2 - sprite.shadow}),
                .radius = sprite.radius,
                .fill = kShadow,
                .blur = 2 * sprite.shadow,
                .ring = sprite.ring,
                .sweep = sprite.sweep});
  }
  if (sprite.lip > 0) {
    Patch base = plate;
    base.fill = sprite.lipColor;
    base.fillBottom.reset();
    brush.Draw(base);
    // The base has drawn the outline, so the face goes inside it without one. With a height of
    // 100, an outline of 2 and a lip of 10, the face spans 12 to 98; a sink of 4 moves it to 8 to
    // 94, its height unchanged.
    plate.box = Grown(plate.box, Vec2(-sprite.outline));
    plate.box.min.y += sprite.lip - brush.sink;
    plate.radius = std::max(sprite.radius - sprite.outline, 0.0F);
    plate.outline = 0;
  }
  brush.Draw(plate);
  if (sprite.gloss > 0) PaintGloss(sprite, plate, brush);
}

}  // namespace

void Image::Paint(Brush& brush) const {
  if (fillAmount <= 0) return;
  Brush own = brush;
  own.grey = own.grey || sprite.grey;
  if (fillAmount < 1) {
    const int axis = fillFrom == FillFrom::kLeft ? 0 : 1;
    // Cropping, unlike shrinking the box, leaves corners and gradients as they are in the whole
    // picture. A quarter of a node from -100 to 100 ends at -50.
    own.crop.max[axis] = glm::mix(own.frame.box.min, own.frame.box.max, fillAmount)[axis];
  }
  if (!sprite.icon.empty()) return PaintIcon(sprite, own);
  if (sprite.rays > 0) return PaintRays(sprite, own);
  PaintPlate(sprite, own);
}

}  // namespace rimguard
