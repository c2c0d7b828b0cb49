/*
 * Sets the node's anchors to the corners of the safe area, as fractions of the screen's size.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/scene/world.h"
#include "engine/ui/rect.h"

namespace rimguard {

void SafeAreaFitter::Fit() {
  const Screen& screen = world().Shared<Screen>();
  Rect& rect = RectOf(*this);
  rect.anchorMin = screen.safeArea().min / screen.size();
  rect.anchorMax = screen.safeArea().max / screen.size();
}

}  // namespace rimguard
