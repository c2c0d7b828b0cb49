/*
 * Scrolls by writing the content's anchored position, which is itself the scroll offset. While
 * dragging, DragTo places the content and measures its speed; otherwise Glide runs each late
 * update, carrying that speed on and easing any overshoot away. Both ask Overshoot, which works
 * out the ends anew from the current frames.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rimguard {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5F;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;
// The part of a pull past the end that the content does not follow.
constexpr float kEdgeResistance = 0.6F;
constexpr float kRestingSpeed = 5;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::OnCreate() { RectOf(*this).clipsChildren = true; }

void ScrollView::BeginDrag(Vec2 position) {
  dragging_ = true;
  velocity = Vec2(0);
  // Keeps the content from jumping to the pointer: with the content at 100 and the pointer at 30
  // the grip is 70, so a pointer at 45 asks for 115.
  grip_ = offset() - RectOf(*this).frame().ToLocal(position)[along()];
  if (onDragBegin) onDragBegin();
}

void ScrollView::DragTo(Vec2 position) {
  if (!dragging_) return;
  const float before = offset();
  const float wanted = grip_ + RectOf(*this).frame().ToLocal(position)[along()];
  // Past an end only 0.4 of the pull shows: 50 units over leave the content 20 over.
  SetOffset(wanted - Overshoot(wanted) * kEdgeResistance);

  const float seconds = clock().realDelta();
  if (seconds <= 0) return;
  float& speed = velocity[along()];
  speed = glm::mix((offset() - before) / seconds, speed, Decay(kVelocitySmoothing, seconds));
}

void ScrollView::EndDrag() {
  // The flag is cleared first, so onDragEnd runs once a drag even when OnDisable and the UiSystem
  // both end it.
  if (std::exchange(dragging_, false) && onDragEnd) onDragEnd();
}

void ScrollView::OnLateUpdate() {
  if (!dragging_) Glide(clock().realDelta());
}

void ScrollView::OnDisable() {
  EndDrag();
  velocity = Vec2(0);
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->anchoredPosition();
  position[along()] = offset;
  content->SetAnchoredPosition(position);
}

float ScrollView::Overshoot(float offset) const {
  const Box window = RectOf(*this).frame().box;
  const Box inside = content->FrameWithin({.box = window}).Bounds();
  // The offset that would bring the upper edges together; the next line does so for the lower
  // ones. At offset 0, a window from -100 to 100 and content from -300 to 100 give ends of 0 and
  // 200.
  float lowest = this->offset() + (window.max - inside.max)[along()];
  float highest = this->offset() + (window.min - inside.min)[along()];
  // Content smaller than the window rests against its left or its top.
  if (lowest > highest) lowest = highest = axis == Axis::kHorizontal ? highest : lowest;
  return offset - std::clamp(offset, lowest, highest);
}

void ScrollView::Glide(float seconds) {
  float& speed = velocity[along()];
  const float overshoot = Overshoot(offset());
  speed *= Decay(overshoot == 0 ? kFriction : 2 * kSpringBack, seconds);
  if (!inertia || std::abs(speed) < kRestingSpeed) speed = 0;
  SetOffset(offset() + speed * seconds - overshoot * (1 - Decay(kSpringBack, seconds)));
}

}  // namespace rimguard
