// A widget's layout, its plain pieces and the changes to itself.
#include "content/ui/widget.h"

#include <utility>

#include "content/ui/motion.h"
#include "engine/ui/stack.h"

namespace rimguard {
namespace {

// Turns a group into a row or column by adding a Stack to its node, and returns that same widget.
Widget Stacked(Widget group, Stack::Direction direction, float spacing, float alignment) {
  auto& stack = group.node().Add<Stack>();
  stack.direction = direction;
  stack.spacing = spacing;
  stack.alignment = alignment;
  return group;
}

}  // namespace

Widget Widget::Group(const Place& place) const { return AddNode(*node_, "Group", place); }

Widget Widget::Row(const Place& place, float spacing, float alignment) const {
  return Stacked(Group(place), Stack::Direction::kRight, spacing, alignment);
}

Widget Widget::Column(const Place& place, float spacing, float alignment) const {
  return Stacked(Group(place), Stack::Direction::kDown, spacing, alignment);
}

Widget Widget::Scrolling(ScrollView::Axis axis, const Place& place, float spacing) const {
  // Each place spans the window's edge where scrolling begins and has its pivot there. The content
  // thus takes its breadth from the window and grows away from that edge, rightwards or downwards,
  // as children are added.
  constexpr Place kFromLeft{
      .anchorMin = anchor::kBottomLeft, .anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft};
  constexpr Place kFromTop{
      .anchorMin = anchor::kTopLeft, .anchorMax = anchor::kTopRight, .pivot = anchor::kTop};
  const Widget window = Group(place);
  const Widget content = axis == ScrollView::Axis::kHorizontal ? window.Row(kFromLeft, spacing)
                                                               : window.Column(kFromTop, spacing);
  // Makes the length along the axis follow the children, since the place gives none. Get looks at
  // the node itself first, so this is the content's own Stack.
  content.Get<Stack>().fitsChildren = true;
  auto& view = window.node().Add<ScrollView>();
  view.axis = axis;
  view.content = content;
  return content;
}

Widget Widget::Picture(const Sprite& sprite, const Place& place) const {
  Object& node = AddNode(*node_, "Picture", place);
  node.Add<Image>().sprite = sprite;
  return node;
}

Widget Widget::Icon(std::string_view name, const Place& place) const {
  return Picture(IconSprite(name), place);
}

Widget Widget::Label(std::string text, const Place& place, const TextStyle& style) const {
  Object& node = AddNode(*node_, "Label", place);
  auto& label = node.Add<Text>();
  label.text = std::move(text);
  label.style = style;
  return node;
}

Widget Widget::View(const Place& place) const {
  Object& node = AddNode(*node_, "View", place);
  node.Add<RawImage>();
  return node;
}

Widget Widget::Pressable(Action action) const {
  // Copied before the move below takes the string. The node loses its kit name, such as "Picture",
  // for the operation's, such as "SelectHat:3".
  node_->name = action.operation;
  auto& button = node_->Add<Button>();
  button.operation = std::move(action.operation);
  button.action = std::move(action.run);
  return *this;
}

Widget Widget::Hidden() const {
  node_->Hide();
  return *this;
}

Widget Widget::Tilted(float degrees) const {
  node_->SetLocalRotation(Euler(0, 0, degrees));
  return *this;
}

// Colours a single graphic: the node's own or, on a bare group, the first found below it. Other
// children keep their colours.
Widget Widget::Tinted(Color color) const {
  Get<Graphic>().color = color;
  return *this;
}

// Keeps Entrance's default start scale of 0.6. Both this and Pulsing set the node's scale
// outright, so on one widget they overwrite each other while the entrance lasts.
Widget Widget::PoppingIn(float delay) const {
  node_->Add<Entrance>().delay = delay;
  return *this;
}

// The scale swings between 0.97 and 1.03, in IdleMotion's default period of 1.2 seconds.
Widget Widget::Pulsing() const {
  node_->Add<IdleMotion>().swell = 0.03F;
  return *this;
}

// Moves 12 canvas units up and down from the built position, 24 from lowest to highest, every 2
// seconds.
Widget Widget::Bobbing() const {
  auto& motion = node_->Add<IdleMotion>();
  motion.period = 2;
  motion.bob = 12;
  return *this;
}

// Turns 6 degrees to either side and back in 1.6 seconds.
Widget Widget::Rocking() const {
  auto& motion = node_->Add<IdleMotion>();
  motion.period = 1.6F;
  motion.rock = 6;
  return *this;
}

}  // namespace rimguard
