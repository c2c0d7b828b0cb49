/*
 * Turns patches into triangles in a draw list. Draw grows a box by the room its soft edge needs,
 * cuts it to the crop in the node's space and to the clip on the canvas, and gives the remaining
 * corners to AddPolygon, which writes the shape's measures and colours into each vertex. Glyphs,
 * icons and views are patches with other sources and take the same path. Each piece also records
 * the areas that WholePart finds to be covered by its fill alone.
 */
#include "engine/ui/paint/brush.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rimguard {
namespace {

// Room for the smoothing of an edge, in the node's units.
constexpr float kFringe = 3;
// Fractions of an icon's size.
constexpr float kIconOutline = 0.065F;
constexpr float kIconDrop = 0.035F;
// Of its radius, how far in from a rounded box's side the corner's curve ends, 1 − 1/√2 rounded up.

// A quadrilateral with up to four corners cut off.
struct Polygon {
  // Cutting a convex polygon along a line adds at most one corner, so four corners and four cuts
  // fit in eight.
  std::array<Vec2, 8> corners;
  int count = 0;
};

// The part of `polygon` for which `inside(corner)`, a linear function, is not negative.
template <class Inside>
Polygon Cut(const Polygon& polygon, Inside inside) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i];
    const Vec2 to = polygon.corners[(i + 1) % polygon.count];
    const float here = inside(from);
    const float next = inside(to);
    if (here >= 0) kept.corners[kept.count++] = from;
    // With 3 here and -1 next, the edge crosses the line at 3 / 4 of its length. The strict
    // comparison keeps a corner that lies on the line from being added twice.
    if (here * next < 0) kept.corners[kept.count++] = glm::mix(from, to, here / (here - next));
  }
  return kept;
}

// Cuts in the node's space but measures on the canvas, so a turned node is still clipped to an
// upright box.
Polygon Clipped(Polygon polygon, const Frame& frame, const Box& clip) {
  for (const int axis : {0, 1}) {
    polygon = Cut(polygon, [&](Vec2 p) { return frame.ToCanvas(p)[axis] - clip.min[axis]; });
    polygon = Cut(polygon, [&](Vec2 p) { return clip.max[axis] - frame.ToCanvas(p)[axis]; });
  }
  return polygon;
}

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }
glm::u8vec4 Bytes(Vec4 color) { return {glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F}; }

// The taper narrows the lower end: a box 100 wide with a taper of 10 has a half width of 50 at the
// top and 40 at the bottom. A ring of 0 means none and is passed on as a very wide one.
Vec4 ShapeAt(const Patch& patch, float heightFraction) {
  if (patch.source == Patch::Source::kField) return {patch.reach, patch.fatten, 0, 0};
  const Vec2 half = patch.box.size() / 2.0F - Vec2(patch.taper * (1 - heightFraction), 0);
  return {half, std::min({patch.radius, half.x, half.y}),
          patch.ring > 0 ? patch.ring : kEverywhere.max.x};
}

}  // namespace

void Brush::Draw(const Patch& patch) {
  const Vec2 size = patch.box.size();
  if (size.x <= 0 || size.y <= 0) return;
  // Only plain shapes get a fringe; growing the others would sample outside their region of the
  // source.
  const float fringe = patch.source == Patch::Source::kPlain ? kFringe + patch.blur / 2 : 0;
  const Box quad = Intersection(Grown(patch.box, Vec2(fringe)), crop);
  if (quad.min.x >= quad.max.x || quad.min.y >= quad.max.y) return;

  Polygon polygon{{quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}}, 4};
  // A clip with the min of kEverywhere counts as no clip, which saves the four cuts.
  if (clip.min != kEverywhere.min) polygon = Clipped(polygon, frame, clip);
  AddPolygon(patch, polygon.corners.data(), polygon.count);
}

void Brush::AddPolygon(const Patch& patch, const Vec2* corners, int count) {
  const Vec4 shade = Channels(tint.WithAlpha(tint.a * opacity));
  const Vec4 top = Channels(patch.fill) * shade;
  const Vec4 bottom = Channels(patch.fillBottom.value_or(patch.fill)) * shade;
  const float halfSweep = glm::radians(patch.sweep / 2);
  // The cosine and sine of half the sweep. A full sweep gets those of 180 degrees exactly, free of
  // rounding.
  const Vec2 wedge =
      patch.sweep < 360 ? Vec2(std::cos(halfSweep), std::sin(halfSweep)) : Vec2(-1, 0);

  const auto first = static_cast<std::uint32_t>(list_.vertices.size());
  for (int i = 0; i < count; ++i) {
    // Draw has turned away empty boxes, so this does not divide by zero. In the fringe the
    // fraction runs below 0 or past 1, and Bytes clamps the colours that result.
    const Vec2 fraction = (corners[i] - patch.box.min) / patch.box.size();
    list_.vertices.push_back({.position = Vec3(placement_ * Vec4(frame.ToCanvas(corners[i]), 0, 1)),
                              .point = corners[i] - patch.box.center(),
                              .uv = glm::mix(patch.region.min, patch.region.max, fraction),
                              .shape = ShapeAt(patch, fraction.y),
                              .edge = {patch.outline, patch.blur, wedge},
                              .source = {static_cast<int>(patch.source), grey ? 1 : 0},
                              .fill = Bytes(glm::mix(bottom, top, fraction.y)),
                              .outline = Bytes(Channels(patch.outlineColor) * shade)});
    // A fan around the first corner, which suits a convex polygon: four corners give the triangles
    // 0 1 2 and 0 2 3.
    if (i >= 2) list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
  }
  if (count >= 3) {
    const bool opaque =
        shade.a >= 1 && patch.fill.a >= 1 && patch.fillBottom.value_or(patch.fill).a >= 1;
    list_.pieces.push_back({first, static_cast<std::uint32_t>(count), WholePart(patch), opaque});
  }
}

std::array<Box, 2> Brush::WholePart(const Patch& patch) const {
  const glm::mat2& axes = frame.axes;
  const bool upright = axes[0].y == 0 && axes[1].x == 0;
  const bool box = patch.source == Patch::Source::kPlain && patch.ring <= 0 && patch.sweep >= 360 &&
                   patch.taper == 0 && !grey;
  // Empty boxes claim no cover, the answer for a shape that is turned, partly open, tapered or
  // grey.
  if (list_.unitsPerPixel <= 0 || !upright || !box) return {};
  // More than the smoothing of the edge, which is half a pixel and half the blur.
  const float pixel = list_.unitsPerPixel / std::min(std::abs(axes[0].x), std::abs(axes[1].y));
  const Vec2 half = patch.box.size() / 2.0F;
  const float radius = std::min({patch.radius, half.x, half.y});
  const float edge = patch.outline + patch.blur / 2 + pixel;
  // With a radius of 10 and an edge of 2, one box lies 2 in from the sides and 12 from top and
  // bottom, the other the reverse.
  const auto inside = [&](Vec2 margin) -> Box {
    const Box inner = Intersection(Grown(patch.box, -margin), crop);
    // Must come before Bounds, whose absolute values would turn an inside-out box into a real one.
    if (inner.min.x >= inner.max.x || inner.min.y >= inner.max.y) return {};
    return Intersection(Frame{inner, frame.origin, axes}.Bounds(), clip);
  };
  // Between its corners, the fill reaches its outline along the straight part of each side.
  return {inside({edge, radius + edge}), inside({radius + edge, edge})};
}

void Brush::DrawView(const Patch& patch, const RenderTexturePtr& view) {
  list_.Use(view);
  Draw(patch);
}

void Brush::DrawGlyph(const Glyph& glyph, Vec2 origin, float size, Color color, float fatten) {
  // The glyph's quad, the field's reach and the fattening are all fractions of the size, so each
  // is scaled to the node's units.
  Draw({.box = {origin + glyph.quad.min * size, origin + glyph.quad.max * size},
        .fill = color,
        .source = Patch::Source::kField,
        .region = glyph.field,
        .reach = glyphs_.reach() * size,
        .fatten = fatten * size});
}

Color Brush::Faded(Color outline) const {
  const float alpha = tint.a * opacity;
  // AddPolygon multiplies by the alpha once more. At half opacity an opaque outline thus ends at
  // 0.125 * 0.5 = 0.0625, against 0.5 for the fill.
  return outline.WithAlpha(outline.a * alpha * alpha * alpha);
}

void Brush::DrawIcon(const Glyph& icon, Vec2 center, float size, Color fill, Color outline) {
  if (outline.a > 0) {
    // The lowered copy makes the rim thicker below the icon. Both copies come before the fill,
    // which covers their inner part.
    DrawGlyph(icon, center - Vec2(0, kIconDrop * size), size, Faded(outline), kIconOutline);
    DrawGlyph(icon, center, size, Faded(outline), kIconOutline);
  }
  if (!icon.picture) return DrawGlyph(icon, center, size, fill);
  Draw({.box = BoxAround(center, icon.size * size),
        .fill = fill,
        .source = Patch::Source::kPicture,
        .region = *icon.picture});
}

}  // namespace rimguard
