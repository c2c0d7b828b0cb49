#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/frame.h"

namespace rimguard {

// Points of a rectangle, as fractions of it from its lower left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// Makes its object a node of the interface. The object's local position is the offset of the pivot
// from the anchors, and its scale and its turn about z act around the pivot, so the local tweens
// move nodes like anything else. Children are drawn over their parent, later ones on top.
class Rect final : public Component {
 public:
  // Fractions of the parent's rectangle. Where the two differ, the node stretches with the parent.
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  // Added to the span of the anchors.
  Vec2 size{0};
  // Multiplies the alpha of this node and all below it.
  float opacity = 1;
  // Nothing below it is drawn, or can be pressed, outside its upright bounds.
  bool clipsChildren = false;

  Vec2 anchoredPosition() const { return Vec2(object().localPosition()); }
  void SetAnchoredPosition(Vec2 position) { object().SetLocalPosition(Vec3(position, 0)); }

  // The pivot, in canvas units from the lower left of the screen.
  Vec2 canvasPosition() const { return frame().origin; }
  void SetCanvasPosition(Vec2 position);

  // Width and height before scaling.
  Vec2 extent() const { return frame().box.size(); }

  Frame frame() const;
  Frame FrameWithin(const Frame& parent) const;

 private:
  Frame ParentFrame() const;
};

// Where a new node goes in its parent.
struct Place {
  Vec2 position{0};
  Vec2 size{0};
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
};

// Centred `offset` away from a point of the parent.
inline Place At(Vec2 parentPoint, Vec2 offset, Vec2 size) {
  return {offset, size, parentPoint, parentPoint};
}
// Centred `offset` away from the parent's middle.
inline Place At(Vec2 offset, Vec2 size) { return {offset, size}; }
// Covering the parent but for a margin on every side.
inline Place Stretched(Vec2 margin = Vec2(0)) {
  return {Vec2(0), -2.0F * margin, anchor::kBottomLeft, anchor::kTopRight};
}

Object& AddNode(Object& parent, std::string name, const Place& place = Stretched());

// A node without a parent yet, as a Template makes.
Object& CreateNode(World& world, std::string name, Vec2 size);

// The object must be a node.
Rect& RectOf(const Object& node);
inline Rect& RectOf(const Component& component) { return RectOf(component.object()); }

}  // namespace rimguard
