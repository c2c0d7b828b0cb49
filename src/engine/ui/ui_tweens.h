#pragma once

#include "engine/time/tween.h"
#include "engine/ui/graphic.h"

// Tweens for nodes. ScaleTo, MoveLocalTo and the other local tweens work on them as well.
namespace rimguard {

// The alpha of one graphic.
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
// The opacity of a node and all below it.
Tween FadeGroupTo(Object& node, float opacity, float seconds);
Tween TintTo(Graphic& graphic, Color color, float seconds);
// To a point of the canvas.
Tween MoveOnCanvasTo(Object& node, Vec2 position, float seconds);

}  // namespace rimguard
