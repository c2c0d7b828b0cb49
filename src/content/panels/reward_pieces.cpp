/*
 * Builds the parts from which prizes are shown and claimed: a camera that draws into a texture, a
 * plain claim with two dial-shaped multiplier bars, and nodes with the picture or the model of a
 * prize. The bars are drawn from tables of zones, and their controllers are given the pointer, the
 * zone labels and the texts to drive. Item and achievement pictures share one builder, which
 * reaches the shop's pictures through the world's hub, so the image is filled only if the market
 * panel is already there. The nodes for prizes are returned for the caller to place.
 */
#include "content/panels/reward_pieces.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "content/items/item_model.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/rewards/chest_rewards.h"
#include "game/shop/item_pictures.h"
#include "game/shop/market_controller.h"

namespace rimguard {
namespace {

// A zone of a bar as it is drawn: the middle of its angles, counted anticlockwise from the top,
// and their span. These follow the zone tables of the bars' controllers.
struct ZoneLook {
  float degrees;
  float span;
  int multiplier;
};

// A gauge: the zones lie on a band of this outer radius, a little past the pointer's sweep.
struct DialLook {
  // Only a view, so the table must outlive the look; both tables are constants of the namespace.
  std::span<const ZoneLook> zones;
  float radius;
  float labelSize;
};

// The zones run from 40 to -40 degrees and meet to within a twentieth of a degree. The first
// covers 33.8 ± 6.2, or 40 to 27.6, and the second 22.5 ± 5.15, or 27.65 to 17.35.
constexpr std::array<ZoneLook, 7> kZonesV1{{{33.8F, 12.4F, 2},
                                            {22.5F, 10.3F, 3},
                                            {11.7F, 11.3F, 4},
                                            {0, 12, 5},
                                            {-11.7F, 11.3F, 4},
                                            {-22.5F, 10.3F, 3},
                                            {-33.8F, 12.4F, 2}}};
// These zones meet exactly, at 30, -15 and -60 degrees, and reach from 100 to -100. The first is
// 65 ± 35.
constexpr std::array<ZoneLook, 4> kZonesV2{
    {{65, 70, 2}, {7.5F, 45, 3}, {-37.5F, 45, 4}, {-80, 40, 5}}};
constexpr DialLook kDialV1{kZonesV1, 560, 50};
constexpr DialLook kDialV2{kZonesV2, 330, 64};
constexpr float kBandWidth = 120;

// By multiplier, from x2.
constexpr std::array<Hue, 4> kZoneHues = {hue::kBlue, hue::kGreen, hue::kPurple, hue::kRed};

// x2 gives index 0, blue, and x5 index 3, red. The clamp keeps a multiplier outside that range on
// the nearest hue instead of reading past the array.
const Hue& HueOf(int multiplier) { return kZoneHues[std::clamp(multiplier - 2, 0, 3)]; }

// Turns an angle counted anticlockwise from the top into an offset from the dial's centre. Hence
// the minus on the sine: 90 degrees gives (-radius, 0), the left end, and 0 gives (0, radius).
Vec2 OnDial(float degrees, float radius) {
  const float turn = glm::radians(degrees);
  return radius * Vec2(-std::sin(turn), std::cos(turn));
}

// The claim button under a bar or as the plain claim: a video, a caption and the amount.
Widget AddClaimButton(const Widget& parent, const Place& place, const std::string& caption,
                      Action claim, Ref<Text>& amount) {
  const Widget button =
      parent.Picture(ButtonPlate(hue::kOrange, 64), place).Pressable(std::move(claim)).Pulsing();
  TextStyle style = LetteringOn(hue::kOrange, 96);
  style.iconAfter = "gem";
  button.Picture({.icon = "video", .outlineColor = hue::kOrange.ink}, At({-230, 8}, Vec2(150)));
  button.Label(caption, At({40, 60}, {360, 64}), LetteringOn(hue::kOrange, 58));
  // The label goes out through the caller's reference, empty, for a controller to write the
  // amount.
  amount = button.Label("", At({80, -22}, {440, 104}), style);
  return button;
}

// A bar's claim button sits this far above the bottom of the bar, under its dial.
constexpr float kBarClaimHeight = 115;
constexpr Vec2 kBarSize{760, 620};

// `claimHeight` is where the centre of its claim button goes, as the plain claim's does.
template <class Bar>
Widget AddBar(const Widget& parent, float claimHeight, const DialLook& look, Action claim) {
  // Finds the group's middle from the height wanted for its button. For 370 it is 370 - 115 + 310
  // = 565, so the group starts 255 above the parent's edge and the button, 115 higher, is centred
  // on 370, level with the plain claim.
  const float middle = claimHeight - kBarClaimHeight + kBarSize.y / 2;
  const Widget group = parent.Group(At(anchor::kBottom, {0, middle}, kBarSize)).Hidden();
  group.node().tag = DynamicRewardBar::kTag;
  auto& bar = group.node().Add<Bar>();
  // A point without size, 290 above the group's bottom. Zones, labels and pointer are all placed
  // from it, so they share one centre.
  const Widget dial = group.Group(At(anchor::kBottom, {0, 290}, Vec2(0)));
  // Each band is a full circle of this diameter of which only the sweep is drawn, so turning it
  // about its centre brings the arc to its zone.
  const Vec2 across(2 * look.radius);
  for (const ZoneLook& zone : look.zones) {
    const Hue& hue = HueOf(zone.multiplier);
    const Sprite band{.radius = kFullyRound,
                      .fill = hue.light,
                      .fillBottom = hue.base,
                      .outline = 5,
                      .outlineColor = hue.ink,
                      .ring = kBandWidth,
                      .sweep = zone.span};
    dial.Picture(band, Sized(across)).Tilted(zone.degrees);
    // Half a band's width inside the outer radius is the middle of the band: 500 for the first
    // dial, 270 for the second. The label is tilted with its zone and stored in the order of the
    // zone table.
    const Widget label =
        dial.Label(fmt::format("x{}", zone.multiplier),
                   At(OnDial(zone.degrees, look.radius - kBandWidth / 2), {110, 80}),
                   Lettering(look.labelSize));
    bar.barMultiplierTexts.emplace_back(label.Tilted(zone.degrees));
  }
  // The controller gets this empty group, not the needle. The needle's centre lies half its length
  // up, so its foot is on the dial's centre and turning the group swings it like a hand. It stops
  // 20 short of the outer radius.
  const Widget pointer = dial.Group(Sized(Vec2(0)));
  const float reach = look.radius - 20;
  pointer.Picture({.radius = 10, .fill = kWhite, .outline = 5, .outlineColor = kInk, .shadow = 6},
                  At({0, reach / 2}, {26, reach}));
  // Added after the pointer so that it covers the needle's foot.
  dial.Picture(ButtonPlate(hue::kRed, kFullyRound), Sized(Vec2(70)));
  bar.pointerParent = pointer;
  Ref<Text> amount;
  const Widget button = AddClaimButton(group, At(anchor::kBottom, {0, kBarClaimHeight}, {700, 230}),
                                       "CLAIM", std::move(claim), amount);
  bar.rewardText = amount;
  // The plain claim has its factor in the caption, but here it changes, so it is a label of its
  // own beside "CLAIM".
  bar.rewardMultiplierText =
      button.Label("x2", At({190, 60}, {140, 64}), Lettering(62, kSunYellow));
  return group;
}

}  // namespace

RenderTexturePtr AddRewardCamera(World& world) {
  Object& object = world.Create("Reward Camera");
  object.tag = "RewardCamera";
  object.SetRotation(Euler(0, 180, 0));
  auto& camera = object.Add<Camera>();
  // Only objects on this layer are drawn into the texture; a model on another layer leaves it
  // empty.
  camera.layerMask = LayerBit(layer::kRewardPreview);
  // Clear to no opacity, so that the panel behind shows round the prize.
  camera.backdrop = kWhite.WithAlpha(0);
  camera.fitsShorterSide = true;
  camera.fieldOfView = 40;
  camera.nearPlane = 0.3F;
  camera.farPlane = 30;
  camera.shadowDistance = 0;
  camera.atmosphere = Atmosphere{.sunDirection = {-0.3F, -0.6F, 0.75F}, .sunStrength = 0.8F};
  // The camera and the caller share ownership of the texture, so panels can be given it while the
  // camera is still off.
  auto target = std::make_shared<RenderTexture>(RenderTexture{.size = glm::ivec2(896)});
  camera.target = target;
  camera.SetEnabled(false);
  return target;
}

RewardBars AddRewardBars(const Widget& parent, float bottom, Action claim, Ref<Text>& rewardText) {
  const Widget plain = parent.Group(At(anchor::kBottom, {0, bottom}, {700, 230})).PoppingIn(0.3F);
  // `claim` is passed as a copy here and to both bars, so it must not be moved from before the
  // last of them. `rewardText` gets the label of the plain claim only.
  AddClaimButton(plain, Stretched(), "CLAIM x3", claim, rewardText);
  return {
      .staticRewardBar = plain,
      .dynamicRewardBarV1 = AddBar<DynamicRewardBarControllerV1>(parent, bottom, kDialV1, claim),
      .dynamicRewardBarV2 = AddBar<DynamicRewardBarControllerV2>(parent, bottom, kDialV2, claim)};
}

// Rendered from the item's model, by the shop's own photographer.
Object& BuildPictureOf(World& world, ItemRef item, const std::string& name) {
  const Widget picture(CreateNode(world, "Item Picture", Vec2(0)));
  // With the anchors at opposite corners and a size of zero, the node takes on exactly the size of
  // its parent.
  RectOf(picture.node()).anchorMin = {0, 0};
  RectOf(picture.node()).anchorMax = {1, 1};
  auto& image = picture.View(At({0, 22}, Vec2(190))).Get<RawImage>();
  // Hub, market panel, controller and pictures are each checked in turn. If one is absent the
  // image is left as it was made, and the name below still tells what the prize is.
  const Ref<ButtonHandler> hub = world.Shared<Game>().hub;
  const MarketController* shop = hub && hub->panels().marketPanel
                                     ? hub->panels().marketPanel->Get<MarketController>()
                                     : nullptr;
  if (shop != nullptr && shop->pictures) shop->pictures->Show(image, item);
  // On dark glass, so that the name reads over a pale well and a bright box alike.
  const Place strip{
      .position = {0, 28}, .size = {-16, 56}, .anchorMin = {0, 0}, .anchorMax = {1, 0}};
  picture.Picture(GlassPlate(), strip).Label(name, Stretched({14, 4}), Lettering(38));
  return picture.node();
}

Object& BuildItemPicture(World& world, MainCategories category, int code) {
  return BuildPictureOf(world, {category, code}, ItemName(world, category, code));
}

namespace {

Object& GemPicture(World& world, std::string amount) {
  const Widget picture(CreateNode(world, "Gem Picture", Vec2(0)));
  RectOf(picture.node()).anchorMin = {0, 0};
  RectOf(picture.node()).anchorMax = {1, 1};
  picture.Icon("gem", At({0, 20}, Vec2(140)));
  picture.Label(std::move(amount), At(anchor::kBottom, {0, 30}, {260, 60}),
                Lettering(54, kGemCyan));
  return picture.node();
}

}  // namespace

Object& BuildGemPicture(World& world, int amount) {
  return GemPicture(world, fmt::format("+{}", amount));
}

Object& BuildGemAmountPicture(World& world, int amount) {
  return GemPicture(world, std::to_string(amount));
}

Object& BuildKeyPicture(World& world) {
  // Unlike the item and gem pictures, this one keeps a size of its own, 120 square, and does not
  // stretch to its parent.
  const Widget picture(CreateNode(world, "Key Picture", Vec2(120)));
  picture.Icon("key");
  return picture.node();
}

Object& BuildAchievementPicture(World& world, int index) {
  // An index below zero gives the first item and one past the end the last. The cast is needed
  // because the array's size is unsigned; the table must hold at least one item.
  const ItemRef item =
      kAchievementItems[std::clamp(index, 0, static_cast<int>(kAchievementItems.size()) - 1)];
  const std::string name =
      item == kMascotItem ? "Mascot" : ItemName(world, item.category, item.code);
  return BuildPictureOf(world, item, name);
}

Object& BuildRewardVisual(World& world, MainCategories category, int code) {
  Object& holder = world.Create("Reward Visual");
  Object& model = BuildItemModel(world, category, code);
  // The model keeps its own pose relative to the holder, so the scale set on the holder next
  // enlarges it without overwriting its own scale.
  model.SetParent(holder, Object::Keep::kLocalPose);
  holder.SetScale(category == MainCategories::Player ? 3.6F : 2.2F);
  return holder;
}

}  // namespace rimguard
