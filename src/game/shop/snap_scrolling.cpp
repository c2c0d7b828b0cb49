/*
 * Moves a horizontal scroll view so that it comes to rest on a page. Measure records where each
 * page snaps, and until it has run OnUpdate does nothing. From then on OnUpdate finds the nearest
 * page each frame, reports a change through onPageChanged and, once the drag is over and the view
 * is slow enough, eases the content towards that page.
 */
#include "game/shop/snap_scrolling.h"

#include <cfloat>

#include "engine/ui/rect.h"
#include "engine/ui/stack.h"

namespace rimguard {

float SmoothStep(float from, float to, float t) {
  // The clamp keeps a large step from overshooting the target. A t of 0.25 covers about 0.16 of
  // the way, and 0.5 covers half.
  t = std::clamp(t, 0.0F, 1.0F);
  const float u = 3 * t * t - 2 * t * t * t;
  return to * u + from * (1 - u);
}

void SnapScrolling::OnCreate() { _startLastIgnoredElementsCount = LastIgnoredElementsCount; }

void SnapScrolling::Scrolling(bool scroll) {
  _isScrolling = scroll;
  if (scroll) scrollRect->inertia = true;
}

void SnapScrolling::UpdateScroll() { Run(Measure(false)); }
void SnapScrolling::ChangeMainPage() { Run(Measure(true)); }

void SnapScrolling::ChangePage(int pageNumber) {
  // The list is empty until Measure has filled it, so an earlier call is ignored.
  if (pageNumber < 0 || pageNumber >= std::ssize(_elementPosWithOffset)) return;
  RectOf(*this).SetAnchoredPosition({snapPoint(pageNumber), _contentVector.y});
  _selectedPanID = pageNumber;
}

float SnapScrolling::ContentX() const { return RectOf(*this).anchoredPosition().x; }

// Waits for the layout of this frame. A page's position is taken from the content's pivot.
Sequence SnapScrolling::Measure(bool thenSecondPage) {
  co_await EndOfFrame();
  if (Stack* stack = object().Get<Stack>()) stack->Arrange();
  const std::vector<Object*>& children = object().children();
  PanCount = static_cast<int>(children.size());
  LastIgnoredElementsCount =
      _startLastIgnoredElementsCount < PanCount ? _startLastIgnoredElementsCount : 0;
  const Rect& content = RectOf(*this);
  // Content 1000 wide with its pivot at 0 shifts the pages by 500; with a centred pivot the shift
  // is 0.
  const float fromPivot = content.extent().x * (0.5F - content.pivot.x);
  const float sign = InverseScrollRect ? -1.0F : 1.0F;
  _pansPosLocal.assign(PanCount, Vec2(0));
  _snappingElementsSize.assign(PanCount, Vec2(0));
  _elementPosWithOffset.assign(PanCount, Vec2(0));
  for (int i = 0; i < PanCount; ++i) {
    const Rect& page = RectOf(*children[i]);
    _snappingElementsSize[i] = page.extent();
    _pansPosLocal[i] = sign * (page.anchoredPosition() + Vec2(fromPivot, 0));
    _elementPosWithOffset[i] = {
        _pansPosLocal[i].x + _snappingElementsSize[i].x * 0.5F * SnapPointOffset,
        _pansPosLocal[i].y};
  }
  // Trailing pages that fit in the window together can never be brought to its front.
  const float window = RectOf(*scrollRect).extent().x;
  const Stack* stack = object().Get<Stack>();
  const float spacing = stack != nullptr ? stack->spacing : 0;
  float sum = 0;
  int fitting = 0;
  for (int i = PanCount - 1; i >= 0; --i) {
    // Counts from the last page back. With pages 300 wide, spacing 20 and a window of 700, two
    // pages fit (320, then 640), so one is ignored and the last page but one is the furthest stop.
    // If not even the last page fits, the count becomes -1 and NearestPage's limit has no effect.
    sum += spacing + _snappingElementsSize[i].x;
    if (sum >= window) break;
    ++fitting;
  }
  LastIgnoredElementsCount = fitting - 1;
  _isInitialized = true;
  // The jump waits until here because ChangePage needs the positions just measured.
  if (thenSecondPage) ChangePage(1);
}

int SnapScrolling::NearestPage(float x) const {
  float best = FLT_MAX;
  int nearest = 0;
  for (int i = 0; i < PanCount; ++i) {
    const float d = std::abs(x - snapPoint(i));
    // With a strict comparison, a tie goes to the earlier page.
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return std::min(nearest, PanCount - 1 - LastIgnoredElementsCount);
}

void SnapScrolling::OnUpdate() {
  if (!_isInitialized || PanCount == 0) return;
  const float x = ContentX();
  if (!_isScrolling && (x >= snapPoint(0) || x <= snapPoint(PanCount - 1))) {
    scrollRect->inertia = false;
  }
  _selectedPanID = NearestPage(x);
  if (_selectedPanID != currentPage) {
    // The callback runs before currentPage is updated, so a handler that reads the field still
    // sees the page being left.
    if (onPageChanged) onPageChanged(_selectedPanID);
    currentPage = _selectedPanID;
  }
  const float v = std::abs(scrollRect->velocity.x);
  if (v < InertiaDisablingScrollVelocity) {
    // While the player drags, the content is neither slowed nor snapped, though page changes above
    // are still reported.
    if (_isScrolling) return;
    scrollRect->inertia = false;
  }
  if (_isScrolling || v > InertiaDisablingScrollVelocity) return;
  // Starts from the current position each frame, so the step shrinks as the page gets closer.
  const float eased = SmoothStep(x, snapPoint(_selectedPanID), SnapSpeed * clock().physicsStep());
  RectOf(*this).SetAnchoredPosition({eased, _contentVector.y});
  _contentVector.x = eased;
}

}  // namespace rimguard
