/*
 * Works out where interface nodes lie, each Frame following from its parent's. Nothing is cached
 * here: frame() climbs through the parents until it meets a canvas or a parent without a Rect,
 * while PaintTree goes downwards and calls FrameWithin once for each node.
 */
#include "engine/ui/rect.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace rimguard {

void Rect::SetCanvasPosition(Vec2 position) {
  const Frame parent = ParentFrame();
  // A parent flattened to nothing has no local point to match a canvas position, so the node stays
  // put.
  if (glm::determinant(parent.axes) == 0) return;
  const Vec2 shift = parent.ToLocal(position) - parent.ToLocal(FrameWithin(parent).origin);
  SetAnchoredPosition(anchoredPosition() + shift);
}

Frame Rect::frame() const {
  if (const auto* canvas = object().Get<Canvas>()) return canvas->frame();
  return FrameWithin(ParentFrame());
}

Frame Rect::FrameWithin(const Frame& parent) const {
  const Vec2 low = glm::mix(parent.box.min, parent.box.max, anchorMin);
  const Vec2 high = glm::mix(parent.box.min, parent.box.max, anchorMax);
  // `size` adds to the span between the anchors: anchors 0 and 1 in a parent 200 wide with size
  // -20 give 180.
  const Vec2 fullSize = high - low + size;
  const Quat turn = object().localRotation();
  const Vec3 scale = object().localScale();
  // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {
      .box = {-pivot * fullSize, (1.0F - pivot) * fullSize},
      .origin = parent.ToCanvas(glm::mix(low, high, pivot) + anchoredPosition()),
      .axes = parent.axes * glm::mat2(Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y)};
}

Frame Rect::ParentFrame() const {
  const Object* parent = object().parent();
  const Rect* rect = parent ? parent->Get<Rect>() : nullptr;
  return rect ? rect->frame() : Frame{};
}

Object& AddNode(Object& parent, std::string name, const Place& place) {
  Object& node = parent.AddChild(std::move(name), Vec3(place.position, 0));
  auto& rect = node.Add<Rect>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.size = place.size;
  return node;
}

Object& CreateNode(World& world, std::string name, Vec2 size) {
  Object& node = world.Create(std::move(name));
  node.Add<Rect>().size = size;
  return node;
}

Rect& RectOf(const Object& node) {
  auto* rect = node.Get<Rect>();
  if (rect == nullptr) Fatal(node.name + " is not a node of the interface");
  return *rect;
}

}  // namespace rimguard
