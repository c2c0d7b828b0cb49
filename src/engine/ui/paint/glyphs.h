#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/screen.h"

namespace rimguard {

// A letter or an icon. A letter is measured in ems from the pen, an icon in its longer side from
// its middle. Regions of the sheets are in pixels, and run from the glyph's lower left.
struct Glyph {
  // What its distance field covers.
  Box quad;
  Box field;
  float advance = 0;
  // For icons.
  Vec2 size{0};
  std::optional<Box> picture;
};

// The index of the baked sheets. Reach it with world.Shared<Glyphs>().
class Glyphs {
 public:
  Glyphs();

  // The font holds printable ASCII; anything else reads as a question mark.
  const Glyph& Letter(char character) const;
  // It must be listed in assets/ui/icons.json.
  const Glyph& Icon(std::string_view name) const;
  // How far the fields reach past an outline, in the glyph's own measure.
  float reach() const { return reach_; }

 private:
  std::vector<Glyph> letters_;
  std::map<std::string, Glyph, std::less<>> icons_;
  float reach_ = 0;
};

}  // namespace rimguard
