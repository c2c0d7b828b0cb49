#pragma once

#include "engine/scene/component.h"
#include "engine/ui/stroke.h"

namespace rimguard {

// The swipe in progress, from the press to the finger, in canvas units.
class SwipeLine final : public Component {
 public:
  Ref<Stroke> stroke;

  bool drawing() const { return drawing_; }
  Vec2 start() const { return stroke->from; }

  void Begin(Vec2 point) {
    drawing_ = true;
    stroke->from = stroke->to = point;
  }
  void Extend(Vec2 point) { stroke->to = point; }
  void Clear() {
    drawing_ = false;
    stroke->Clear();
  }

 private:
  bool drawing_ = false;
};

}  // namespace rimguard
