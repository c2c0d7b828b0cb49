#pragma once

#include <array>
#include <optional>

#include "engine/ui/frame.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/paint/glyphs.h"

namespace rimguard {

// One layer of a graphic: a rounded box in the node's own space. See Sprite for the fields.
struct Patch {
  enum class Source { kPlain, kField, kPicture, kView };

  Box box;
  float radius = 0;
  Color fill = kWhite;
  std::optional<Color> fillBottom;
  float outline = 0;
  Color outlineColor = kWhite;
  float blur = 0;
  float ring = 0;
  float sweep = 360;
  // How much narrower it is at the bottom, on each side.
  float taper = 0;
  Source source = Source::kPlain;
  // The region of the source that covers the box.
  Box region;
  // For a field: how far it reaches past its outline, and how far out the edge is drawn.
  float reach = 0;
  float fatten = 0;
};

// What a Graphic paints with. It knows where the node is and what its ancestors do to it.
class Brush {
 public:
  Brush(DrawList& list, const Glyphs& glyphs, const Mat4& placement)
      : list_(list), glyphs_(glyphs), placement_(placement) {}

  Frame frame;
  // On the canvas.
  Box clip = kEverywhere;
  // In the node's own space.
  Box crop = kEverywhere;
  Color tint = kWhite;
  float opacity = 1;
  bool grey = false;
  // How far the face of this node, a button, is pressed into its lip.
  float sink = 0;

  const Glyphs& glyphs() const { return glyphs_; }

  void Draw(const Patch& patch);
  void DrawView(const Patch& patch, const RenderTexturePtr& view);
  // The silhouette of a glyph `size` high, fattened by a fraction of that.
  void DrawGlyph(const Glyph& glyph, Vec2 origin, float size, Color color, float fatten = 0);
  // An outline lies under its fill, so it must fade faster or it would show through.
  Color Faded(Color outline) const;
  // With its outline, unless that is transparent.
  void DrawIcon(const Glyph& icon, Vec2 center, float size, Color fill, Color outline);

 private:
  void AddPolygon(const Patch& patch, const Vec2* corners, int count);
  // Where `patch` shows its fill alone and whole, on the canvas: deeper inside its box than its
  // outline and the smoothing of its edge, and, in one box across and one up, than the curve of its
  // corners.
  std::array<Box, 2> WholePart(const Patch& patch) const;

  DrawList& list_;
  const Glyphs& glyphs_;
  const Mat4& placement_;
};

}  // namespace rimguard
