/*
 * Turns the pointer's state into calls on nodes, once a frame. BeginFrame finds the topmost node
 * under the pointer and passes it through hovering, pressing and dragging, then handles the
 * release and forgets the press. A press may be held by a button and a scroll view at once, until
 * enough travel gives it to the view.
 */
#include "engine/ui/ui_system.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/scroll_view.h"

namespace rimguard {
namespace {

// In canvas units. A finger that moves less is tapping.
constexpr float kDragThreshold = 24;

// The active T that a press on `node` goes to.
template <class T>
T* Receiver(const Object* node) {
  T* found = node ? node->GetInParents<T>() : nullptr;
  return found && found->active() ? found : nullptr;
}

// Works on a copy, so that a handler may replace itself.
void Call(const std::function<void()>& handler) {
  if (const std::function<void()> copy = handler) copy();
}

}  // namespace

bool UiSystem::IsPointerOverUi() const {
  return HitTest(world_.Shared<Input>().pointer().position) != nullptr;
}

bool UiSystem::IsHeld(const Button& button) const {
  return overPressedButton_ && pressedButton_.get() == &button;
}

void UiSystem::BeginFrame() {
  const Pointer& pointer = world_.Shared<Input>().pointer();
  // The frame of the release is included, so that Release acts on where the pointer ended.
  if (pointer.held || pointer.released) {
    Object* node = HitTest(pointer.position);
    // Comes before Press, which calls onDown on the hovered area.
    Hover(node);
    if (pointer.pressed) Press(node, pointer.position);
    Drag(pointer.position);
    // Comes after Drag, which may have taken the press from the button.
    overPressedButton_ = pressedButton_ && pressedButton_.get() == Receiver<Button>(node);
  }
  if (pointer.released) Release();
  if (!pointer.held) LetGo();
}

void UiSystem::Hover(Object* node) {
  const Ref<PointerArea> area = Receiver<PointerArea>(node);
  if (area == hoveredArea_) return;
  // The new area is stored before any handler runs, so a handler that leads back here sees the
  // change as made.
  const Ref<PointerArea> left = std::exchange(hoveredArea_, area);
  if (left && left->active()) Call(left->onExit);
  if (area) Call(area->onEnter);
}

void UiSystem::Press(Object* node, Vec2 position) {
  pressPosition_ = position;
  pressedView_ = Receiver<ScrollView>(node);
  if (pressedView_) pressedView_->velocity = Vec2(0);
  if (hoveredArea_) Call(hoveredArea_->onDown);

  auto* button = Receiver<Button>(node);
  if (button == nullptr || !button->pressable()) return;
  // Such a button is not remembered, so the release does not run its action again and IsHeld stays
  // false for it.
  if (button->actsOnPress) {
    Call(button->action);
  } else {
    pressedButton_ = button;
  }
}

void UiSystem::Drag(Vec2 position) {
  if (!pressedView_ || !pressedView_->active()) return;
  // Only travel along the view's axis counts: 30 across and 10 along is still a tap.
  const float travel = std::abs((position - pressPosition_)[pressedView_->along()]);
  if (!pressedView_->dragging() && travel > kDragThreshold) {
    pressedButton_ = nullptr;
    // Starts from where the press began, so the content also makes up the travel spent reaching
    // the threshold.
    pressedView_->BeginDrag(pressPosition_);
  }
  pressedView_->DragTo(position);
}

void UiSystem::Release() {
  if (hoveredArea_) Call(hoveredArea_->onUp);
  // Sliding off the button before letting go cancels it. It is asked again whether it is
  // pressable, since that may have changed since the press.
  if (overPressedButton_ && pressedButton_->pressable()) Call(pressedButton_->action);
}

void UiSystem::LetGo() {
  pressedButton_ = nullptr;
  overPressedButton_ = false;
  if (const Ref<ScrollView> view = std::exchange(pressedView_, nullptr)) view->EndDrag();
  Hover(nullptr);
}

}  // namespace rimguard
