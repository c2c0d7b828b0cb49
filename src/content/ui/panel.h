#pragma once

#include <string>

#include "content/ui/widget.h"

namespace rimguard {

class GemCounter;

enum class Backdrop {
  // The court shows, and takes the presses that miss the panel's pieces.
  kNone,
  // The middle of the court stays bright, between a darker top and bottom.
  kShaded,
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

// Where every panel has its settings, pause or back button.
Place TopLeftButton();

// The player's balance, in the top right corner.
GemCounter& AddGemCounter(const Panel& panel);

}  // namespace rimguard
