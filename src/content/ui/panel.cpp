#include "content/ui/panel.h"

#include <utility>

#include "content/ui/motion.h"
#include "engine/ui/safe_area_fitter.h"
#include "game/rewards/gem_counter.h"

namespace rimguard {
namespace {

constexpr Sprite kVeil{.fill = Rgb(0x131a4a).WithAlpha(0.62F),
                       .fillBottom = Rgb(0x131a4a).WithAlpha(0.8F)};
constexpr Sprite kWall{.fill = Rgb(0x3fa4ff), .fillBottom = Rgb(0x3442c4)};

void AddBackdrop(const Widget& root, Backdrop backdrop) {
  const bool dimmed = backdrop == Backdrop::kDimmed;
  // Its smoothed edges lie off the screen.
  const Widget sheet = root.Picture(dimmed ? kVeil : kWall, Stretched(Vec2(-8)));
  sheet.Get<Image>().blocksPointer = true;
  if (dimmed) sheet.node().Add<Entrance>().fromScale = 1;
}

// Templates make an object without a parent, so they cannot use AddNode.
Object& LooseNode(World& world, std::string name, Vec2 size) {
  Object& node = world.Create(std::move(name));
  node.Add<Rect>().size = size;
  return node;
}

Object& BuildFlyingGem(World& world) {
  Object& gem = LooseNode(world, "Gem", Vec2(90));
  gem.Add<Image>().sprite = IconSprite("gem");
  return gem;
}

Text& BuildEarningIndicator(World& world) {
  auto& text = LooseNode(world, "Earning", {180, 70}).Add<Text>();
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
Place TopRightButton() { return At(anchor::kTopRight, {-100, -100}, kIconButtonSize); }

GemCounter& AddGemCounter(const Panel& panel) {
  const Widget pill = panel.body.Counter("gem", At(anchor::kTopRight, {-165, -96}, {270, 88}));
  auto& counter = pill.node().Add<GemCounter>();
  counter.collectableText = pill;
  counter.icon = pill.node().Find("Icon");
  counter.burstLayer = panel.body;
  counter.gemImage = BuildFlyingGem;
  counter.earningIndicator = BuildEarningIndicator;
  return counter;
}

}  // namespace rimguard
