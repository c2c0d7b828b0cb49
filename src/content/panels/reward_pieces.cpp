#include "content/panels/reward_pieces.h"

#include <array>
#include <utility>

#include "content/items/item_model.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"

namespace rimguard {
namespace {

// A zone of a bar as it is drawn: the middle of its angles, counted anticlockwise from the top.
struct ZoneLook {
  float degrees;
  int multiplier;
};
constexpr std::array<ZoneLook, 7> kZonesV1{
    {{34, 2}, {22.5F, 3}, {11.7F, 4}, {0, 5}, {-11.7F, 4}, {-22.5F, 3}, {-34, 2}}};
constexpr std::array<ZoneLook, 4> kZonesV2{{{65, 2}, {7.5F, 3}, {-37.5F, 4}, {-80, 5}}};

constexpr float kDialRadius = 300;
// Half the angle that a dial's zones cover.
constexpr float kSwept = 100;

const Hue& HueOf(int multiplier) {
  constexpr std::array<Hue, 4> kHues = {hue::kBlue, hue::kGreen, hue::kPurple, hue::kRed};
  return kHues[std::clamp(multiplier - 2, 0, 3)];
}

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
  button.Label(caption, At({80, 60}, {440, 64}), LetteringOn(hue::kOrange, 58));
  amount = button.Label("", At({80, -22}, {440, 104}), style);
  return button;
}

template <class Bar, std::size_t kCount>
Widget AddBar(const Widget& parent, float bottom, const std::array<ZoneLook, kCount>& zones,
              Action claim) {
  const Widget group = parent.Group(At(anchor::kBottom, {0, bottom}, {760, 620})).Hidden();
  group.node().tag = DynamicRewardBar::kTag;
  auto& bar = group.node().Add<Bar>();
  const Widget dial = group.Group(At(anchor::kBottom, {0, 250}, Vec2(0)));
  dial.Picture({.radius = kFullyRound, .fill = kInk.WithAlpha(0.55F), .sweep = 2 * kSwept},
               Sized(Vec2(2 * kDialRadius + 150)));
  for (const ZoneLook& zone : zones) {
    const Hue& hue = HueOf(zone.multiplier);
    const Widget chip = dial.Badge("", At(OnDial(zone.degrees, kDialRadius - 30), {124, 84}), hue)
                            .Tilted(zone.degrees);
    bar.barMultiplierTexts.emplace_back(
        chip.Label(fmt::format("x{}", zone.multiplier), Stretched({8, 6}), LetteringOn(hue, 56)));
  }
  const Widget pointer = dial.Group(Sized(Vec2(0)));
  pointer.Picture({.fill = hue::kRed.base, .outline = 4, .outlineColor = kInk},
                  At({0, 120}, {26, 250}));
  dial.Picture(ChipPlate(hue::kRed), Sized(Vec2(64)));
  bar.pointerParent = pointer;
  bar.rewardMultiplierText = dial.Label("x2", At({0, 70}, {160, 80}), Lettering(72, kSunYellow));
  Ref<Text> amount;
  AddClaimButton(group, At(anchor::kBottom, {0, 115}, {700, 230}), "CLAIM", std::move(claim),
                 amount);
  bar.rewardText = amount;
  return group;
}

}  // namespace

RenderTexturePtr AddRewardCamera(World& world) {
  Object& object = world.Create("Reward Camera");
  object.tag = "RewardCamera";
  object.SetRotation(Euler(0, 180, 0));
  auto& camera = object.Add<Camera>();
  camera.layerMask = LayerBit(layer::kRewardPreview);
  camera.backdrop = kWhite.WithAlpha(0);
  camera.fitsShorterSide = true;
  camera.fieldOfView = 40;
  camera.nearPlane = 0.3F;
  camera.farPlane = 30;
  camera.shadowDistance = 0;
  camera.atmosphere = Atmosphere{.sunDirection = {-0.3F, -0.6F, 0.75F}, .sunStrength = 0.8F};
  auto target = std::make_shared<RenderTexture>(RenderTexture{.size = glm::ivec2(640)});
  camera.target = target;
  camera.SetEnabled(false);
  return target;
}

RewardBars AddRewardBars(const Widget& parent, float bottom, Action claim, Ref<Text>& rewardText) {
  const Widget plain = parent.Group(At(anchor::kBottom, {0, bottom}, {700, 230})).PoppingIn(0.3F);
  AddClaimButton(plain, Stretched(), "CLAIM x3", claim, rewardText);
  return {.staticRewardBar = plain,
          .dynamicRewardBarV1 =
              AddBar<DynamicRewardBarControllerV1>(parent, bottom - 115, kZonesV1, claim),
          .dynamicRewardBarV2 =
              AddBar<DynamicRewardBarControllerV2>(parent, bottom - 115, kZonesV2, claim)};
}

Object& BuildItemPicture(World& world, MainCategories category, int code) {
  constexpr std::array<std::pair<MainCategories, std::string_view>, 8> kIcons{{
      {MainCategories::Sneaker, "sneaker"},
      {MainCategories::Ball, "ball"},
      {MainCategories::Hat, "cap"},
      {MainCategories::Bag, "bag"},
      {MainCategories::Sleeve, "shirt"},
      {MainCategories::Hoop, "target"},
      {MainCategories::Sticker, "star"},
      {MainCategories::Player, "crown"},
  }};
  std::string_view icon = "gift";
  for (const auto& [kind, name] : kIcons) {
    if (kind == category) icon = name;
  }
  const Widget picture(CreateNode(world, "Item Picture", Vec2(0)));
  RectOf(picture.node()).anchorMin = {0, 0};
  RectOf(picture.node()).anchorMax = {1, 1};
  picture.Icon(icon, At({0, 16}, Vec2(150)));
  picture.Label(ItemName(world, category, code), At(anchor::kBottom, {0, 30}, {260, 50}),
                Lettering(40));
  return picture.node();
}

Object& BuildGemPicture(World& world, int amount) {
  const Widget picture(CreateNode(world, "Gem Picture", Vec2(0)));
  RectOf(picture.node()).anchorMin = {0, 0};
  RectOf(picture.node()).anchorMax = {1, 1};
  picture.Icon("gem", At({0, 20}, Vec2(140)));
  picture.Label(fmt::format("+{}", amount), At(anchor::kBottom, {0, 30}, {260, 60}),
                Lettering(54, kGemCyan));
  return picture.node();
}

Object& BuildKeyPicture(World& world) {
  const Widget picture(CreateNode(world, "Key Picture", Vec2(120)));
  picture.Icon("key");
  return picture.node();
}

Object& BuildAchievementPicture(World& world, int index) {
  constexpr std::array<std::pair<MainCategories, int>, 6> kItems{{{MainCategories::Special, 1},
                                                                  {MainCategories::Ball, 25},
                                                                  {MainCategories::Ball, 26},
                                                                  {MainCategories::Hoop, 7},
                                                                  {MainCategories::Sticker, 7},
                                                                  {MainCategories::Sneaker, 24}}};
  const auto& [category, code] = kItems[std::clamp(index, 0, 5)];
  return BuildItemPicture(world, category, code);
}

Object& BuildRewardVisual(World& world, MainCategories category, int code) {
  Object& holder = world.Create("Reward Visual");
  Object& model = BuildItemModel(world, category, code);
  model.SetParent(holder, Object::Keep::kLocalPose);
  holder.SetScale(category == MainCategories::Player ? 1.0F : 2.2F);
  return holder;
}

}  // namespace rimguard
