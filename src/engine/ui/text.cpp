/*
 * Lays the text out to fit the node, then paints it in coats from back to front: the outline, the
 * letters' fill and the icons. Each coat walks the same layout and takes its line positions from
 * LineStart, which keeps the coats and the icons aligned. Positions are in the node's own frame,
 * and measures in ems are multiplied by the size the layout settled on.
 */
#include "engine/ui/text.h"

#include "engine/ui/paint/brush.h"
#include "engine/ui/paint/text_layout.h"

namespace rimguard {
namespace {

// In ems.
constexpr float kOutline = 0.095F;
constexpr float kDrop = 0.06F;
constexpr float kHalfCapitalHeight = 0.33F;
constexpr float kIconSize = 0.9F;

// Where a line starts, halfway up its capitals.
Vec2 LineStart(const TextLayout& layout, std::size_t index, TextStyle::Align align,
               const Box& box) {
  // The room left beside the line. Align counts 0, 1, 2, so half of it gives none, half or all of
  // the room as the left margin.
  const float slack = box.size().x - layout.lines[index].width * layout.size;
  // Lines above the middle one: of three, 1, 0 and -1.
  const float above = static_cast<float>(layout.lines.size() - 1) / 2 - static_cast<float>(index);
  return {box.min.x + slack * static_cast<float>(align) / 2,
          box.center().y + above * TextLayout::kLineHeight * layout.size};
}

struct Coat {
  Color color;
  float fatten = 0;
  float drop = 0;
};

void PaintLetters(const TextLayout& layout, const TextStyle& style, const Coat& coat,
                  Brush& brush) {
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    Vec2 pen = LineStart(layout, i, style.align, brush.frame.box);
    // Glyphs are drawn from their baseline, so the pen goes down from the middle of the capitals.
    pen.y -= (kHalfCapitalHeight + coat.drop) * layout.size;
    if (i == 0 && !style.iconBefore.empty()) pen.x += TextLayout::kIconAdvance * layout.size;
    for (const char character : layout.lines[i].words) {
      const Glyph& letter = brush.glyphs().Letter(character);
      // A space draws nothing but still moves the pen.
      if (character != ' ') brush.DrawGlyph(letter, pen, layout.size, coat.color, coat.fatten);
      pen.x += letter.advance * layout.size;
    }
  }
}

void PaintIcons(const TextLayout& layout, const TextStyle& style, Brush& brush) {
  const float size = kIconSize * layout.size;
  const auto paint = [&](std::string_view name, std::size_t line, float x) {
    if (name.empty()) return;
    const Glyph& icon = brush.glyphs().Icon(name);
    const Vec2 center = LineStart(layout, line, style.align, brush.frame.box) + Vec2(x, 0);
    // A picture icon is drawn in white instead of the text's fill.
    brush.DrawIcon(icon, center, size, icon.picture ? kWhite : style.fill, style.outline);
  };
  paint(style.iconBefore, 0, size / 2);
  paint(style.iconAfter, layout.lines.size() - 1,
        layout.lines.back().width * layout.size - size / 2);
}

}  // namespace

void Text::Paint(Brush& brush) const {
  const TextLayout layout = LayOutText(brush.glyphs(), text, style, brush.frame.box.size());
  if (style.outline.a > 0) {
    // The same outline twice, first lowered, which thickens it below: at size 60 it is fattened by
    // 5.7 and dropped by 3.6.
    PaintLetters(layout, style, {brush.Faded(style.outline), kOutline, kDrop}, brush);
    PaintLetters(layout, style, {brush.Faded(style.outline), kOutline}, brush);
  }
  PaintLetters(layout, style, {style.fill}, brush);
  PaintIcons(layout, style, brush);
}

}  // namespace rimguard
