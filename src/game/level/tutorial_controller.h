#pragma once

#include "engine/ui/image.h"
#include "game/common/game_component.h"

namespace rimguard {

// Teaches the swipe on a frozen frame of the tutorial: the stroke must start on the start circle
// and be released in the end circle. A right one lets time run again and leaps straight up; a
// wrong one shakes the camera and starts the lesson over.
class TutorialController final : public GameComponent {
 public:
  // The look of a circle that is untouched, being drawn through, and done.
  Sprite drawNotStarted;
  Sprite drawStarted;
  Sprite drawFinished;
  Ref<Object> hint;
  Ref<Image> startCircle;
  Ref<Image> endCircle;
  Ref<Image> backdrop;
  // Dims the frozen court behind the guide.
  Ref<Object> overlay;

  // The queue calls it when it freezes time for the lesson.
  void DrawNotCompleted();
  // Freezes the game and shows the lesson.
  void Freeze();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void Press(Vec2 point);
  void Drag(Vec2 point);
  void Release(Vec2 point);
  void DrawCompleted();
  Sequence HideSoon();
  void HideLesson();
  Sequence Shake();
  bool On(const Image& circle, Vec2 point) const;
  void ShowLook(Image& circle, const Sprite& look);

  bool isMouseOnStart_ = false;
  bool isMouseOnEnd_ = false;
  bool drawing_ = false;
  // From the freeze until the right stroke.
  bool frozen_ = false;
  SequenceHandle hiding_;
  SequenceHandle shaking_;
};

}  // namespace rimguard
