/*
 * Starts tweens on a node's object that write to its graphic's colour or to its Rect.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/rect.h"

namespace rimguard {

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return AnimateValue(graphic.object(), graphic.color.a, alpha, seconds);
}

Tween FadeGroupTo(Object& node, float opacity, float seconds) {
  return AnimateValue(node, RectOf(node).opacity, opacity, seconds);
}

Tween TintTo(Graphic& graphic, Color color, float seconds) {
  // The starting colour is taken when the tween is made, not at its first step.
  return Animate(graphic.object(), seconds, [&graphic, from = graphic.color, color](float t) {
    graphic.color = Mix(from, color, t);
  });
}

Tween MoveOnCanvasTo(Object& node, Vec2 position, float seconds) {
  Rect& rect = RectOf(node);
  // Holds the Rect by reference, so it must live as long as the tween runs.
  return Animate(node, seconds, [&rect, from = rect.canvasPosition(), position](float t) {
    rect.SetCanvasPosition(glm::mix(from, position, t));
  });
}

}  // namespace rimguard
