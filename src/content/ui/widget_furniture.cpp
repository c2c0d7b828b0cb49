// Cards, ribbons, badges, counters and bars.
#include <utility>

#include "content/ui/motion.h"
#include "content/ui/widget.h"

namespace rimguard {

Widget Widget::Card(const Place& place, const Hue& hue) const {
  const Widget card = Picture(CardPlate(hue), place);
  card.Get<Image>().blocksPointer = true;
  return card;
}

Widget Widget::Dialog(std::string title, Vec2 size, const Hue& hue) const {
  const Widget card = Card(At({0, -40}, size)).PoppingIn();
  card.Ribbon(std::move(title), At(anchor::kTop, {0, 10}, {size.x - 240, 150}), hue);
  return card;
}

Widget Widget::Ribbon(std::string title, const Place& place, const Hue& hue) const {
  const float height = place.size.y;
  const Widget ribbon = Group(place);
  const Sprite tail = ChipPlate({hue.base, hue.dark, hue.dark, hue.ink}, 16);
  for (const float side : {-1.0F, 1.0F}) {
    const Widget end = ribbon.Group(At({0.5F + side / 2, 0.5F}, {0, -0.16F * height}, Vec2(0)));
    // Two splayed strips make a swallow tail.
    for (const float fork : {-1.0F, 1.0F}) {
      end.Picture(tail, At({0, fork * 0.17F * height}, {0.95F * height, 0.42F * height}))
          .Tilted(side * fork * 9);
    }
  }
  ribbon.Picture(ButtonPlate(hue, 30))
      .Label(std::move(title), FaceOf({36, 20}), LetteringOn(hue, 0.58F * height));
  return ribbon;
}

Widget Widget::Badge(std::string text, const Place& place, const Hue& hue) const {
  const Widget badge = Picture(ChipPlate(hue), place);
  badge.Label(std::move(text), Stretched({10, 6}), LetteringOn(hue, 0.66F * place.size.y));
  return badge;
}

Widget Widget::Counter(std::string_view icon, const Place& place) const {
  const float height = place.size.y;
  const Widget pill = Picture(GlassPlate(), place);
  Place figures = Stretched({0.6F * height, 8});
  figures.position.x = 0.3F * height;
  pill.Label("0", figures, Lettering(0.66F * height));
  pill.Icon(icon, At(anchor::kLeft, {0.25F * height, 2}, Vec2(1.35F * height))).node().name = "Icon";
  return pill;
}

Widget Widget::ProgressBar(const Place& place, const Hue& hue) const {
  const Sprite bar{.radius = kFullyRound, .fill = hue.light, .fillBottom = hue.base, .gloss = 0.5F};
  return Picture(GlassPlate(), place).Picture(bar, Stretched(Vec2(6)));
}

Widget Widget::Sunburst(const Place& place, Color color) const {
  const Widget burst = Picture({.fill = color.WithAlpha(0.5F), .rays = 14}, place);
  burst.node().Add<IdleMotion>().spin = -14;
  const float glow = 0.7F * place.size.y;
  burst.Picture({.radius = kFullyRound, .fill = color.WithAlpha(0.6F), .blur = glow / 2},
                Sized(Vec2(glow)));
  return burst;
}

}  // namespace rimguard
