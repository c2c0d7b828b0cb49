#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace rimguard {

// Lets the player drag `content`, a child, along one axis, and clips it to this node. Content that
// is pulled past either end springs back.
class ScrollView final : public Component {
 public:
  enum class Axis { kHorizontal, kVertical };

  Ref<Rect> content;
  Axis axis = Axis::kVertical;
  // Keeps gliding after a drag.
  bool inertia = true;
  // Of the content, in canvas units a second.
  Vec2 velocity{0};
  std::function<void()> onDragBegin;
  std::function<void()> onDragEnd;

  bool dragging() const { return dragging_; }

  // For the UiSystem. Positions are the pointer's.
  void BeginDrag(Vec2 position);
  void DragTo(Vec2 position);
  void EndDrag();
  // The index into a vector of the axis it scrolls along.
  int along() const { return axis == Axis::kHorizontal ? 0 : 1; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  float offset() const { return content->anchoredPosition()[along()]; }
  void SetOffset(float offset);
  // How far an offset lies past the nearer end; 0 between the ends.
  float Overshoot(float offset) const;
  void Glide(float seconds);

  bool dragging_ = false;
  // The content's offset less the pointer's, during a drag.
  float grip_ = 0;
};

}  // namespace rimguard
