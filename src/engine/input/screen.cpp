/*
 * Fits the canvas into a window: Resize works out the viewport, scale and safe area, and ToCanvas
 * uses them to map window fractions to canvas units.
 */
#include "engine/input/screen.h"

#include <algorithm>
#include <cmath>

namespace rimguard {
namespace {

// A little wider than 3:4, to allow for a browser's own bars.
constexpr float kWidestAspect = 0.82F;

}  // namespace

void Screen::Resize(glm::ivec2 windowPixels, Insets insets) {
  windowPixels_ = glm::max(windowPixels, 1);
  const Vec2 window(windowPixels_);
  const float portraitWidth = std::ceil(window.y * kReferenceSize.x / kReferenceSize.y);
  // A 1920 × 1080 window has an aspect of 1.78, so the width becomes ceil(607.5) = 608, the margin
  // 656 and the scale min(0.563, 0.5625) = 0.5625.
  const float width = pillarboxes && window.x / window.y > kWidestAspect ? portraitWidth : window.x;
  const float margin = std::floor((window.x - width) / 2);
  viewport_ = {{margin, 0}, {margin + width, window.y}};
  pixelsPerUnit_ = std::min(width / kReferenceSize.x, window.y / kReferenceSize.y);

  const Vec2 low = glm::max(Vec2(insets.left, insets.bottom), viewport_.min);
  const Vec2 high = glm::min(window - Vec2(insets.right, insets.top), viewport_.max);
  safeArea_ = {(low - viewport_.min) / pixelsPerUnit_, (high - viewport_.min) / pixelsPerUnit_};
}

Vec2 Screen::ToCanvas(Vec2 windowFraction) const {
  // y flips because the fraction runs down and the canvas up.
  const Vec2 pixel = Vec2(windowFraction.x, 1 - windowFraction.y) * Vec2(windowPixels_);
  return (pixel - viewport_.min) / pixelsPerUnit_;
}

}  // namespace rimguard
