#pragma once

#include <string>

#include "content/ui/widget.h"

namespace rimguard {

class GemCounter;

enum class Backdrop {
  // The court shows, and takes the presses that miss the panel's pieces.
  kNone,
  // The court shows through a veil.
  kDimmed,
  // A screen of its own.
  kSolid,
};

// One screen of the interface.
struct Panel {
  // Covers the whole screen. It is what is shown and hidden, and carries the panel's controller.
  Widget root;
  // The safe area, which is at least 1080 wide and, with a notch, about 1800 high.
  Widget body;
};

// It starts hidden. `name` is its field in the hub.
Panel AddPanel(Object& canvas, std::string name, Backdrop backdrop = Backdrop::kDimmed);

// The corners that every panel uses for the same things.
Place TopLeftButton();
Place TopRightButton();

// The player's balance, in the top right corner.
GemCounter& AddGemCounter(const Panel& panel);

}  // namespace rimguard
