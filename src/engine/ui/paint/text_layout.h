#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/paint/glyphs.h"
#include "engine/ui/text.h"

namespace rimguard {

// A text broken into lines and shrunk to fit its box.
struct TextLayout {
  // In ems: the room that an icon takes in the line, and the step from one line to the next.
  static constexpr float kIconAdvance = 1.2F;
  static constexpr float kLineHeight = 1.1F;

  struct Line {
    std::string_view words;
    // In ems, with its icons.
    float width = 0;
  };

  std::vector<Line> lines;
  // Canvas units to an em.
  float size = 0;
};

TextLayout LayOutText(const Glyphs& glyphs, std::string_view text, const TextStyle& style,
                      Vec2 room);

}  // namespace rimguard
