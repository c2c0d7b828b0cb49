#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/system.h"

namespace rimguard {

class Button;
class Object;
class PointerArea;
class ScrollView;
class World;

struct PressableButton {
  std::string operation;
  // A point of the canvas at which a press reaches it.
  Vec2 point{0};
};

// Hands the pointer to the screen's nodes, at the very start of the frame.
class UiSystem final : public System {
 public:
  explicit UiSystem(World& world) : world_(world) {}

  // The topmost node at a point of the canvas that takes presses: a button, a pointer area, a
  // scroll view, or one whose graphic blocks the pointer. Null when there is none.
  Object* HitTest(Vec2 point) const;
  bool IsPointerOverUi() const;

  // Pressed, with the pointer still over it.
  bool IsHeld(const Button& button) const;

  // What a player would see and could do, in the order of drawing.
  std::vector<std::string> ShownTexts() const;
  std::vector<PressableButton> PressableButtons() const;
  // Whether such a button is shown, even if covered or grey.
  bool IsButtonShown(std::string_view operation) const;
  // A point at which the first pressable button of that name can be pressed.
  std::optional<Vec2> FindPressPoint(std::string_view operation) const;
  // Whether an opaque picture that hides the world covers the whole screen.
  bool HidesWorld() const;

  void BeginFrame() override;

 private:
  void Hover(Object* node);
  void Press(Object* node, Vec2 position);
  void Drag(Vec2 position);
  void Release();
  void LetGo();

  World& world_;
  Ref<Button> pressedButton_;
  bool overPressedButton_ = false;
  Ref<ScrollView> pressedView_;
  Ref<PointerArea> hoveredArea_;
  Vec2 pressPosition_{0};
};

}  // namespace rimguard
