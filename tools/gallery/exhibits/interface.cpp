/*
 * Lays widgets out on a screen canvas in an otherwise empty world and takes one picture of it. One
 * exhibit places a sample of the widgets by hand, the other lists every icon of ui/icons.json in a
 * grid. Both begin with Screenful, which resets the studio, and end with a single Shoot instead of
 * a contact sheet.
 */
#include <nlohmann/json.hpp>

#include "content/ui/widget.h"
#include "engine/core/asset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stroke.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

// The canvas belongs to the world that Reset makes here, so the widget is of use only until the
// next Reset.
Widget Screenful(Studio& studio) {
  return AddScreenCanvas(studio.Reset({810, 1440}).Create("Canvas")).object();
}

const Exhibit kKit("kit", "the pieces of the interface", [](Studio& studio, const auto&) {
  const Widget screen = Screenful(studio);
  const Widget card = screen.Dialog("Dialog", {900, 900});
  card.CloseButton({});
  card.Label("Prose wraps between words, and shrinks when it has to.", At({0, 270}, {760, 130}),
             Prose());
  card.PushButton({"Go ahead"}, At({0, 90}, kButtonSize), {});
  card.VideoButton("Claim", At({-200, -100}, {380, 150}), {});
  // Switched off after it is made, so that the sheet also has a button that cannot be pressed.
  card.PushButton({"500", hue::kGreen, "gem"}, At({200, -100}, {380, 150}), {})
      .Get<Button>()
      .interactable = false;
  card.QuietButton("No thanks", At({-180, -300}, {420, kTouchSize}), {});
  card.ProgressBar(At({230, -300}, {340, 56})).Get<Image>().fillAmount = 0.6F;

  const Widget row = screen.Row(At({0, 800}, {1000, 180}), 40);
  row.IconButton("gear", Sized(kIconButtonSize), {});
  row.Tile({"Shop", hue::kPurple, "shop"}, Sized(kTileSize), {});
  row.Counter("gem", Sized({270, 88}));
  row.Badge("SALE", Sized({150, 60}));

  // The dark square, the sunburst and the trophy share one centre and are added from back to
  // front.
  screen.Picture({.fill = kInk}, At({-300, -720}, Vec2(440)));
  screen.Sunburst(At({-300, -720}, Vec2(440)));
  screen.Icon("trophy", At({-300, -720}, Vec2(200)));
  screen.Picture(
      {.radius = kFullyRound, .fill = kSunYellow, .outline = 6, .ring = 50, .sweep = 120},
      At({120, -760}, Vec2(320)));
  auto& stroke = screen.Group().node().Add<Stroke>();
  stroke.from = {820, 80};
  stroke.to = {1000, 400};
  studio.Wait(0.5F);
  return studio.Shoot();
});

const Exhibit kIcons("icons", "every icon, by name", [](Studio& studio, const auto&) {
  const Widget screen = Screenful(studio);
  // The parsed object keeps its keys sorted, so the icons come out in alphabetical order whatever
  // their order in the asset.
  const nlohmann::json icons = nlohmann::json::parse(Asset("ui/icons.json"));
  int index = 0;
  for (auto icon = icons.begin(); icon != icons.end(); ++icon, ++index) {
    // Seven columns centred on x = 0, filled from the top left: index 0 lands at (-450, 850), and
    // index 8, column 1 of row 1, at (-300, 680). The division must stay one of integers, or the
    // rows would slope.
    const Vec2 center = Vec2(index % 7 - 3, 5 - index / 7) * Vec2(150, 170);
    screen.Icon(icon.key(), At(center, Vec2(120)));
    // The icon reaches 60 below its centre and the name, 30 high, is centred 76 below, which
    // leaves a gap of 1 between them.
    screen.Label(icon.key(), At(center - Vec2(0, 76), {146, 30}));
  }
  return studio.Shoot();
});

}  // namespace
}  // namespace rimguard
