// Cards, ribbons, badges, counters and bars.
#include <utility>

#include "content/ui/motion.h"
#include "content/ui/widget.h"

namespace rimguard {
namespace {

// Two splayed strips make a swallow tail. Both outlines go under both strips.
void AddRibbonTail(const Widget& ribbon, float side, float height, const Hue& hue) {
  // An empty group at one end of the ribbon: side -1 gives anchor 0, the left, and side 1 gives
  // anchor 1, the right. It sits 12% of the height lower, so that the tail hangs below the plate.
  const Widget end = ribbon.Group(At({0.5F + side / 2, 0.5F}, {0, -0.12F * height}, Vec2(0)));
  // The inset must be the outer loop. With the loops swapped, the second strip's outline would be
  // drawn across the first strip's face.
  for (const float inset : {0.0F, 6.0F}) {
    const Sprite strip{.radius = 18 - inset, .fill = inset == 0 ? hue.ink : hue.dark};
    // For a height of 150 the ink strip is 142.5 by 66 and the coloured one 130.5 by 54, which
    // leaves a rim of 6 all round.
    const Vec2 size = Vec2(0.95F, 0.44F) * height - 2 * inset;
    for (const float fork : {-1.0F, 1.0F}) {
      // The product of side and fork mirrors the tilt, so the strips spread outwards at both ends.
      end.Picture(strip, At({0, fork * 0.16F * height}, size)).Tilted(side * fork * 7);
    }
  }
}

}  // namespace

Widget Widget::Card(const Place& place, const Hue& hue) const {
  const Widget card = Picture(CardPlate(hue), place);
  // Presses that miss the card's buttons stop here instead of reaching what lies behind.
  card.Get<Image>().blocksPointer = true;
  return card;
}

Widget Widget::Dialog(std::string title, Vec2 size, const Hue& hue) const {
  const Widget card = Card(At({0, -40}, size)).PoppingIn();
  // A child of the card, so it pops in with it. On a card 860 wide the ribbon is 620, which leaves
  // room for the tails.
  card.Ribbon(std::move(title), At(anchor::kTop, {0, 10}, {size.x - 240, 150}), hue);
  return card;
}

Widget Widget::Ribbon(std::string title, const Place& place, const Hue& hue) const {
  const float height = place.size.y;
  const Widget ribbon = Group(place);
  // The tails are added before the plate so that it covers their inner ends.
  for (const float side : {-1.0F, 1.0F}) AddRibbonTail(ribbon, side, height, hue);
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
  // Shifts the figures clear of the icon. At a height of 88 the margins of 52.8 become 79.2 on the
  // left and 26.4 on the right.
  figures.position.x = 0.3F * height;
  pill.Label("0", figures, Lettering(0.66F * height));
  pill.Icon(icon, At(anchor::kLeft, {0.25F * height, 2}, Vec2(1.35F * height))).node().name =
      "Icon";
  return pill;
}

Widget Widget::ProgressBar(const Place& place, const Hue& hue) const {
  const Sprite bar{.radius = kFullyRound, .fill = hue.light, .fillBottom = hue.base, .gloss = 0.5F};
  // This is the fill, so hiding or moving the returned widget leaves the trough in place.
  return Picture(GlassPlate(), place).Picture(bar, Stretched(Vec2(6)));
}

Widget Widget::Sunburst(const Place& place, Color color) const {
  // Scales the colour's own alpha, so a translucent colour gives a fainter burst.
  const Widget burst = Picture({.fill = color.WithAlpha(0.5F * color.a), .rays = 14}, place);
  // A full turn takes about 26 seconds. The glow below is a child and turns too, but being round
  // does not show it.
  burst.node().Add<IdleMotion>().spin = -14;
  const float glow = 0.7F * place.size.y;
  burst.Picture({.radius = kFullyRound, .fill = color.WithAlpha(0.6F * color.a), .blur = glow / 2},
                Sized(Vec2(glow)));
  return burst;
}

}  // namespace rimguard
