/*
 * Creates canvases, gives the frame in which each lays out its nodes, and lists those of one kind
 * in drawing order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace rimguard {

Frame Canvas::frame() const {
  if (space == Space::kWorld) {
    // The origin falls on the pivot: a pivot of (0.5, 0) and a size of (200, 100) give a box from
    // (-100, 0) to (100, 100).
    const Rect& rect = RectOf(*this);
    return {.box = {-rect.pivot * rect.size, (Vec2(1) - rect.pivot) * rect.size}};
  }
  return {.box = {Vec2(0), world().Shared<Screen>().size()}};
}

void Canvas::OnCreate() { world().Shared<UiSystem>(); }

Canvas& AddScreenCanvas(Object& object, int order) {
  object.Add<Rect>();
  auto& canvas = object.Add<Canvas>();
  canvas.order = order;
  return canvas;
}

Canvas& AddWorldCanvas(Object& object, Vec2 size) {
  object.Add<Rect>().size = size;
  auto& canvas = object.Add<Canvas>();
  canvas.space = Canvas::Space::kWorld;
  return canvas;
}

std::vector<Canvas*> ShownCanvases(World& world, Canvas::Space space) {
  std::vector<Canvas*> canvases;
  world.ForEach<Canvas>([&](Canvas& canvas) {
    if (canvas.space == space) canvases.push_back(&canvas);
  });
  // Stable, so canvases of equal order keep the sequence in which the world visits them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
  return canvases;
}

}  // namespace rimguard
