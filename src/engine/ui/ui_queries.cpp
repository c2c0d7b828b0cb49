// The UiSystem's questions about what is on the screen.
#include <algorithm>
#include <array>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace rimguard {
namespace {

// A node with what its ancestors decide for it, worked out once on the way down. The pointer is
// bare, so lists of these are built for one question and then dropped.
struct ShownNode {
  Object* object;
  Frame frame;
  Box clip;
  // Its own opacity and that of all above it.
  float opacity = 1;

  // The clip is upright in canvas units, while the box is in the node's own frame, so the point is
  // converted for the second test. A turned node is thus hit only within its turned outline.
  bool Contains(Vec2 point) const {
    return clip.Contains(point) && frame.box.Contains(frame.ToLocal(point));
  }
};
using Nodes = std::vector<ShownNode>;

// Adds the parent before its children and the children in order, so the list runs from back to
// front as they are drawn.
void Collect(const ShownNode& node, Nodes& nodes) {
  nodes.push_back(node);
  const bool clips = RectOf(*node.object).clipsChildren;
  // Only the children get the narrower clip; the node itself keeps the one it was given. Nested
  // clips can only shrink.
  const Box clip = clips ? Intersection(node.clip, node.frame.Bounds()) : node.clip;
  for (Object* child : node.object->children()) {
    // A child that is hidden or has no Rect takes everything below it out of the list.
    const Rect* rect = child->shown() ? child->Get<Rect>() : nullptr;
    if (rect)
      Collect({child, rect->FrameWithin(node.frame), clip, node.opacity * rect->opacity}, nodes);
  }
}

Nodes ShownNodesOf(Canvas& canvas) {
  Nodes nodes;
  Collect({&canvas.object(), canvas.frame(), canvas.frame().box}, nodes);
  return nodes;
}

// From back to front.
Nodes ShownNodes(World& world) {
  Nodes nodes;
  for (Canvas* canvas : ShownCanvases(world, Canvas::Space::kScreen)) {
    const Nodes ofCanvas = ShownNodesOf(*canvas);
    nodes.insert(nodes.end(), ofCanvas.begin(), ofCanvas.end());
  }
  return nodes;
}

template <class T>
const T* Active(const Object& node) {
  const T* found = node.Get<T>();
  return found && found->active() ? found : nullptr;
}

// A button counts even when it is not pressable, so it stops a press from reaching what lies
// behind it.
bool TakesPresses(const Object& node) {
  const auto* graphic = Active<Graphic>(node);
  return (graphic && graphic->blocksPointer) || Active<Button>(node) || Active<PointerArea>(node) ||
         Active<ScrollView>(node);
}

// Searches from the front. Nodes that take no presses are looked through.
Object* Topmost(const Nodes& nodes, Vec2 point) {
  const auto hit = std::find_if(nodes.rbegin(), nodes.rend(), [point](const ShownNode& node) {
    return node.Contains(point) && TakesPresses(*node.object);
  });
  return hit == nodes.rend() ? nullptr : hit->object;
}

// Tries the middle first, then a grid, since part of a button may be covered or clipped.
std::optional<Vec2> PressPoint(const Nodes& nodes, const Frame& frame, const Button& button) {
  // Both loops start at 0.5, so the first point is the middle. In a box 200 wide the columns are
  // tried at 100, 60, 140, 20 and 180.
  static constexpr float kFractions[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      // The point is chosen in the node's own frame and then converted, so the grid turns and
      // scales with the node.
      const Vec2 point = frame.ToCanvas(glm::mix(frame.box.min, frame.box.max, Vec2(x, y)));
      const Object* hit = Topmost(nodes, point);
      // The topmost node may be a part of the button, such as a graphic that blocks the pointer,
      // so the buttons are compared and not the nodes.
      if (hit && hit->GetInParents<Button>() == &button) return point;
    }
  }
  return std::nullopt;
}

// Drawn whole and opaque, with every corner of the screen inside it.
bool HidesWorldBehind(const ShownNode& node, const Box& screen) {
  const auto* image = Active<Image>(*node.object);
  if (!image || !image->hidesWorld || image->fillAmount < 1) return false;
  // Any fading lets the world show through: an opaque image under a parent of opacity 0.5 comes to
  // 0.5 and does not count.
  if (node.opacity * image->color.a < 1) return false;
  const std::array<Vec2, 4> corners = {screen.min, screen.max, Vec2(screen.min.x, screen.max.y),
                                       Vec2(screen.max.x, screen.min.y)};
  // The clip and the box are both convex, so four corners inside them put the whole screen inside.
  return std::all_of(corners.begin(), corners.end(),
                     [&](Vec2 corner) { return node.Contains(corner); });
}

}  // namespace

Object* UiSystem::HitTest(Vec2 point) const { return Topmost(ShownNodes(world_), point); }

std::vector<std::string> UiSystem::ShownTexts() const {
  std::vector<std::string> texts;
  for (const ShownNode& node : ShownNodes(world_)) {
    const auto* text = Active<Text>(*node.object);
    if (text && !text->text.empty()) texts.push_back(text->text);
  }
  return texts;
}

std::vector<PressableButton> UiSystem::PressableButtons() const {
  // One list serves all the buttons, since each may need up to 25 searches through it.
  const Nodes nodes = ShownNodes(world_);
  std::vector<PressableButton> buttons;
  for (const ShownNode& node : nodes) {
    const auto* button = node.object->Get<Button>();
    if (button == nullptr || !button->pressable()) continue;
    if (const auto point = PressPoint(nodes, node.frame, *button)) {
      buttons.push_back({button->operation, *point});
    }
  }
  return buttons;
}

// Compares operations only; whether the button can be pressed, or is covered, is not asked.
bool UiSystem::IsButtonShown(std::string_view operation) const {
  bool shown = false;
  world_.ForEach<Button>([&](const Button& button) { shown |= button.operation == operation; });
  return shown;
}

// One image must cover the screen by itself; two that cover half each do not add up.
bool UiSystem::HidesWorld() const {
  for (Canvas* canvas : ShownCanvases(world_, Canvas::Space::kScreen)) {
    const Box screen = canvas->frame().Bounds();
    const Nodes nodes = ShownNodesOf(*canvas);
    if (std::any_of(nodes.begin(), nodes.end(),
                    [&](const ShownNode& node) { return HidesWorldBehind(node, screen); })) {
      return true;
    }
  }
  return false;
}

// With several of the same operation, the one drawn first, and so furthest back, wins.
std::optional<Vec2> UiSystem::FindPressPoint(std::string_view operation) const {
  for (const PressableButton& button : PressableButtons()) {
    if (button.operation == operation) return button.point;
  }
  return std::nullopt;
}

}  // namespace rimguard
