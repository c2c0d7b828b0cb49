// The kit's buttons.
#include <algorithm>
#include <utility>

#include "content/ui/widget.h"

namespace rimguard {

// Proportions come from the place's height, so it must carry a real size. At 180 high the radius
// is 54, the lettering 79.2 and the side margin 28.8; from about 191 upwards the lettering stays
// at 84.
Widget Widget::PushButton(const ButtonLook& look, const Place& place, Action action) const {
  const float height = place.size.y;
  const Widget button = Picture(ButtonPlate(look.hue, 0.3F * height), place);
  TextStyle style = LetteringOn(look.hue, std::min(0.44F * height, 84.0F));
  style.iconBefore = look.icon;
  style.iconAfter = look.iconAfter;
  button.Label(look.label, FaceOf({0.16F * height, 20}), style);
  return button.Pressable(std::move(action));
}

Widget Widget::VideoButton(std::string label, const Place& place, Action action) const {
  // The look is filled by position, so "video" becomes the icon before the label.
  return PushButton({std::move(label), hue::kOrange, "video"}, place, std::move(action));
}

Widget Widget::QuietButton(std::string label, const Place& place, Action action) const {
  // The group is what becomes the button, at the full size of the place; the plate inside is drawn
  // 8 units short at top and bottom.
  const Widget button = Group(place);
  button.Picture(QuietPlate(), Stretched({0, 8}))
      .Label(std::move(label), Stretched({36, 10}), Lettering(56));
  return button.Pressable(std::move(action));
}

Widget Widget::IconButton(std::string_view icon, const Place& place, Action action,
                          const Hue& hue) const {
  const Widget button = Picture(ButtonPlate(hue, 0.3F * place.size.y), place);
  // Drawn with Picture because Icon takes no outline colour. The margin is a fifth of the size: 26
  // by 27.2 on a button of 130 by 136.
  button.Picture({.icon = icon, .outlineColor = hue.ink}, FaceOf(0.2F * place.size));
  return button.Pressable(std::move(action));
}

Widget Widget::Tile(const ButtonLook& look, const Place& place, Action action) const {
  const Widget tile = Picture(ButtonPlate(look.hue, 44), place);
  // Fixed names for both children let other code find them; by default they would be "Picture" and
  // "Label". The tile itself is named by Pressable.
  tile.Icon(look.icon, At({0, 22}, 0.68F * place.size)).node().name = "Icon";
  tile.Label(look.label, At(anchor::kBottom, {0, 26}, {place.size.x + 8, 48}),
             LetteringOn(look.hue, 44))
      .node()
      .name = "Label";
  return tile.Pressable(std::move(action));
}

Widget Widget::CloseButton(Action action) const {
  return IconButton("close", At(anchor::kTopRight, {-20, -20}, kIconButtonSize), std::move(action),
                    hue::kRed);
}

}  // namespace rimguard
