/*
 * Builds the frame that a screen's pieces are laid into: a hidden root, an optional backdrop and a
 * body fitted to the safe area. Backdrop and body are siblings under the root, so the backdrop can
 * spill past the screen's edges while the body shrinks. The gem counter is then assembled on a
 * finished panel's body.
 */
#include "content/ui/panel.h"

#include <utility>

#include "content/ui/motion.h"
#include "engine/ui/safe_area_fitter.h"
#include "game/rewards/gem_counter.h"

namespace rimguard {
namespace {

constexpr Color kNight = Rgb(0x131a4a);
constexpr Sprite kVeil{.fill = kNight.WithAlpha(0.5F), .fillBottom = kNight.WithAlpha(0.72F)};
constexpr Sprite kWall{.fill = Rgb(0x3fa4ff), .fillBottom = Rgb(0x3442c4)};

void AddShades(const Widget& sheet) {
  // The shades cover the top 42% and the bottom 36% of the height, each fading to clear towards
  // the middle, which leaves 22% untouched.
  constexpr Color kDark = kNight.WithAlpha(0.75F);
  constexpr Color kClear = kNight.WithAlpha(0);
  sheet.Picture({.fill = kDark, .fillBottom = kClear},
                {.anchorMin = {0, 0.58F}, .anchorMax = {1, 1}});
  sheet.Picture({.fill = kClear, .fillBottom = kDark},
                {.anchorMin = {0, 0}, .anchorMax = {1, 0.36F}});
}

void AddBackdrop(const Widget& root, Backdrop backdrop) {
  // Its smoothed edges lie off the screen.
  const Widget sheet =
      root.Picture(backdrop == Backdrop::kSolid ? kWall : kVeil, Stretched(Vec2(-8)));
  sheet.Get<Image>().blocksPointer = true;
  sheet.Get<Image>().hidesWorld = backdrop == Backdrop::kSolid;
  // A start scale of 1 makes this a plain fade; growing from 0.6 would bring the sheet's edges
  // into view.
  if (backdrop != Backdrop::kSolid) sheet.node().Add<Entrance>().fromScale = 1;
  if (backdrop == Backdrop::kShaded) {
    // Empties the sheet's own picture but keeps its node, as the parent of the two shades.
    sheet.Get<Image>().fillAmount = 0;
    AddShades(sheet);
  }
}

Object& BuildFlyingGem(World& world) {
  Object& gem = CreateNode(world, "Gem", Vec2(90));
  gem.Add<Image>().sprite = IconSprite("gem");
  return gem;
}

Text& BuildEarningIndicator(World& world) {
  auto& text = CreateNode(world, "Earning", {180, 70}).Add<Text>();
  text.style = Lettering(56, kGemCyan);
  return text;
}

}  // namespace

Panel AddPanel(Object& canvas, std::string name, Backdrop backdrop) {
  const Widget root = Widget(AddNode(canvas, std::move(name))).Hidden();
  if (backdrop != Backdrop::kNone) AddBackdrop(root, backdrop);
  const Widget body = root.Group();
  body.node().Add<SafeAreaFitter>();
  return {root, body};
}

Place TopLeftButton() { return At(anchor::kTopLeft, {100, -100}, kIconButtonSize); }

GemCounter& AddGemCounter(const Panel& panel) {
  const Widget pill = panel.body.Counter("gem", At(anchor::kTopRight, {-165, -96}, {270, 88}));
  auto& counter = pill.node().Add<GemCounter>();
  // The pill converts to the Ref that each field asks for by searching its node and those below,
  // so a text field gets the "0" label.
  counter.collectableText = pill;
  // Relies on the name that Widget::Counter gives its icon.
  counter.icon = pill.node().Find("Icon");
  counter.burstLayer = panel.body;
  counter.gemImage = BuildFlyingGem;
  counter.earningIndicator = BuildEarningIndicator;
  return counter;
}

}  // namespace rimguard
