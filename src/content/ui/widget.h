#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "content/ui/action.h"
#include "content/ui/theme.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace rimguard {

struct ButtonLook {
  std::string label;
  Hue hue = hue::kGreen;
  // Before and after the label.
  std::string_view icon;
  std::string_view iconAfter;
};

// A node while its panel is being laid out. The kit's pieces are added to it as children, and each
// is returned as a Widget in turn. Assigning one to a Ref binds a controller to it:
//
//   const Widget card = panel.body.Dialog("Paused", {860, 700});
//   pause.levelText = card.Label("", At({0, 150}, {600, 80}));
//   card.PushButton({"Continue"}, At({0, -150}, kButtonSize), Bind(...)).Pulsing();
class Widget {
 public:
  Widget(Object& node) : node_(&node) {}

  Object& node() const { return *node_; }
  // The first T on this node or below it, such as a button's Text. There must be one.
  template <class T>
  T& Get() const {
    T* found = Search<T>(*node_);
    if (found == nullptr) Fatal(node_->name + " lacks the part that was asked for");
    return *found;
  }
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
      return node_;
    } else {
      return Get<T>();
    }
  }

  // Layout. Rows and columns close up around hidden children, which need only a size.
  Widget Group(const Place& place = Stretched()) const;
  Widget Row(const Place& place, float spacing, float alignment = 0.5F) const;
  Widget Column(const Place& place, float spacing, float alignment = 0) const;
  // Returns the row or column that scrolls; the ScrollView is on its parent.
  Widget Scrolling(ScrollView::Axis axis, const Place& place, float spacing) const;

  // Plain pieces.
  Widget Picture(const Sprite& sprite, const Place& place = Stretched()) const;
  Widget Icon(std::string_view name, const Place& place = Stretched()) const;
  Widget Label(std::string text, const Place& place, const TextStyle& style = {}) const;
  // A RawImage, for a camera's picture.
  Widget View(const Place& place = Stretched()) const;

  // Furniture.
  Widget Card(const Place& place, const Hue& hue = hue::kWhite) const;
  // A card in the middle of this node that pops in, with a ribbon over its top edge.
  Widget Dialog(std::string title, Vec2 size, const Hue& hue = hue::kBlue) const;
  Widget Ribbon(std::string title, const Place& place, const Hue& hue = hue::kBlue) const;
  Widget Badge(std::string text, const Place& place, const Hue& hue = hue::kRed) const;
  // A pill with an icon over its left end.
  Widget Counter(std::string_view icon, const Place& place) const;
  // Returns the Image whose fillAmount shows the progress; the trough is its parent.
  Widget ProgressBar(const Place& place, const Hue& hue = hue::kGreen) const;
  // Turning rays and a glow, to go behind a prize.
  Widget Sunburst(const Place& place, Color color = kSunYellow) const;

  // Buttons. Each turns grey while it is not interactable.
  Widget PushButton(const ButtonLook& look, const Place& place, Action action) const;
  Widget VideoButton(std::string label, const Place& place, Action action) const;
  // Small and dark: the way to decline an offer.
  Widget QuietButton(std::string label, const Place& place, Action action) const;
  Widget IconButton(std::string_view icon, const Place& place, Action action,
                    const Hue& hue = hue::kBlue) const;
  // A big icon over a caption, as down the sides of the main menu.
  Widget Tile(const ButtonLook& look, const Place& place, Action action) const;
  // On the top right corner of a card.
  Widget CloseButton(Action action) const;

  // These change the widget itself, and return it.
  Widget Pressable(Action action) const;
  Widget Hidden() const;
  Widget Tilted(float degrees) const;
  Widget Tinted(Color color) const;
  // Each time it is shown.
  Widget PoppingIn(float delay = 0) const;
  Widget Pulsing() const;
  Widget Bobbing() const;
  Widget Rocking() const;

 private:
  template <class T>
  static T* Search(const Object& node) {
    if (T* own = node.Get<T>()) return own;
    for (const Object* child : node.children()) {
      if (T* found = Search<T>(*child)) return found;
    }
    return nullptr;
  }

  Object* node_;
};

// For a child of a row or a column.
inline Place Sized(Vec2 size) { return At(Vec2(0), size); }
// The face of a plate, above its lip, but for a margin.
inline Place FaceOf(Vec2 margin) {
  Place place = Stretched(margin);
  place.position.y = 6;
  return place;
}

}  // namespace rimguard
