/*
 * Breaks a text into lines and finds a size at which they fit the box. Wrapping text shrinks in
 * steps and is broken anew at each, until its height fits or its size is 1 or less; a last shrink
 * then keeps the breaks. The lines are views into the caller's text, which must outlive the
 * layout.
 */
#include "engine/ui/paint/text_layout.h"

#include <algorithm>
#include <limits>

namespace rimguard {
namespace {

using Lines = std::vector<TextLayout::Line>;

constexpr float kShrinkStep = 0.92F;
// In ems.
constexpr float kOutlineRoom = 0.2F;

// The first line of `text`: as many whole words as fit, and at least one.
TextLayout::Line FirstLine(const Glyphs& glyphs, std::string_view text, float room) {
  TextLayout::Line line;
  float width = 0;
  for (std::size_t i = 0;; ++i) {
    const bool ends = i == text.size() || text[i] == '\n';
    if (ends || text[i] == ' ') {
      if (width > room && !line.words.empty()) return line;
      // The width is stored before the space is added, so a line's trailing space never counts.
      line = {text.substr(0, i), width};
      if (ends) return line;
    }
    width += glyphs.Letter(text[i]).advance;
  }
}

Lines BreakLines(const Glyphs& glyphs, std::string_view text, float room) {
  Lines lines = {FirstLine(glyphs, text, room)};
  while (lines.back().words.size() < text.size()) {
    // Also skips the space or newline that ended the line. A text ending in a newline thus gets a
    // last, empty line.
    text.remove_prefix(lines.back().words.size() + 1);
    lines.push_back(FirstLine(glyphs, text, room));
  }
  return lines;
}

float Height(const Lines& lines) {
  // Three lines take 1 + 1.1 * 2 = 3.2 ems.
  return 1 + TextLayout::kLineHeight * static_cast<float>(lines.size() - 1);
}

}  // namespace

TextLayout LayOutText(const Glyphs& glyphs, std::string_view text, const TextStyle& style,
                      Vec2 room) {
  const auto breakAt = [&](float size) {
    return BreakLines(
        glyphs, text,
        style.wraps ? room.x / size - kOutlineRoom : std::numeric_limits<float>::max());
  };
  TextLayout layout{breakAt(style.size), style.size};
  while (style.wraps && layout.size > 1 && Height(layout.lines) * layout.size > room.y) {
    layout.size *= kShrinkStep;
    layout.lines = breakAt(layout.size);
  }

  if (!style.iconBefore.empty()) layout.lines.front().width += TextLayout::kIconAdvance;
  if (!style.iconAfter.empty()) layout.lines.back().width += TextLayout::kIconAdvance;
  // Needed even after the loop, which may stop at the size limit and knows nothing of the icons'
  // width.
  layout.size = std::min(layout.size, room.y / Height(layout.lines));
  for (const TextLayout::Line& line : layout.lines) {
    layout.size = std::min(layout.size, room.x / (line.width + kOutlineRoom));
  }
  return layout;
}

}  // namespace rimguard
