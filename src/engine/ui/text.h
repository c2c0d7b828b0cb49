#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace rimguard {

struct TextStyle {
  enum class Align { kLeft, kCenter, kRight };

  // The height of a line in canvas units. Text that would overflow its node is drawn smaller.
  float size = 60;
  Color fill = kWhite;
  // Transparent for none. The outline is thicker below, like a shadow.
  Color outline = kInk;
  Align align = Align::kCenter;
  // Breaks lines between words. A '\n' always breaks.
  bool wraps = false;
  // Icons that stand in the line, before and after the words. Literals.
  std::string_view iconBefore;
  std::string_view iconAfter;
};

// ASCII words in the display font, centred in the height of the node.
class Text final : public Graphic {
 public:
  std::string text;
  TextStyle style;

  void SetNumber(int number) { text = std::to_string(number); }

  void Paint(Brush& brush) const override;
};

}  // namespace rimguard
