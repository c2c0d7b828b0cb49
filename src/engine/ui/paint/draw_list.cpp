/*
 * Walks the node tree of a canvas and lets each graphic paint into the DrawList through a Brush.
 * The brush goes down by value, so opacity, grey and clip build up from parent to child without
 * reaching siblings. Add opens the first batch, which Use relies on when it reads the last one.
 */
#include "engine/ui/paint/draw_list.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/brush.h"
#include "engine/ui/rect.h"

namespace rimguard {
namespace {

// A held button shrinks by this much of its size, and sinks by this much of its lip.
constexpr float kPressShrink = 0.04F;
constexpr float kPressSink = 0.7F;

void ShowStateOf(const Button& button, Brush& brush) {
  brush.grey = brush.grey || (!button.interactable && button.greysOut);
  // Half pressed, a button is drawn at 0.98 of its size, and its children with it.
  brush.frame.axes *= 1 - kPressShrink * button.depression();
  if (const auto* face = button.object().Get<Image>()) {
    brush.sink = face->sprite.lip * kPressSink * button.depression();
  }
}

void PaintTree(const Object& node, const Rect& rect, Brush brush) {
  brush.opacity *= rect.opacity;
  if (brush.opacity <= 0 || glm::determinant(brush.frame.axes) == 0) return;
  if (const auto* button = node.Get<Button>()) ShowStateOf(*button, brush);
  node.ForEachActiveComponent([&brush](const Component& component) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
      brush.tint = graphic->color;
      graphic->Paint(brush);
    }
  });

  // Set after the node's own graphics have painted, so it limits the children alone.
  if (rect.clipsChildren) brush.clip = Intersection(brush.clip, brush.frame.Bounds());
  Frame frame = brush.frame;
  // Children sink with the button's face. The exchange zeroes the sink, or every level below would
  // move down again.
  frame.origin = frame.ToCanvas({0, -std::exchange(brush.sink, 0)});
  for (const Object* child : node.children()) {
    const Rect* childRect = child->shown() ? child->Get<Rect>() : nullptr;
    if (childRect == nullptr) continue;
    brush.frame = childRect->FrameWithin(frame);
    PaintTree(*child, *childRect, brush);
  }
}

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  pieces.clear();
}

void DrawList::Add(const Canvas& canvas, const Mat4& placement) {
  if (batches.empty()) batches.emplace_back();
  Brush brush(*this, canvas.world().Shared<Glyphs>(), placement);
  brush.frame = canvas.frame();
  PaintTree(canvas.object(), RectOf(canvas), brush);
}

void DrawList::Use(const RenderTexturePtr& view) {
  // A batch that has no view yet adopts this one; a new batch starts just when a different view is
  // already in use.
  if (batches.back().view && batches.back().view != view) batches.push_back({indices.size()});
  batches.back().view = view;
}

}  // namespace rimguard
