#include "content/scenes/level_signs.h"

#include "content/effects/effects.h"
#include "content/ui/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/incremental_controller.h"
#include "game/level/swipe_line.h"

namespace rimguard {
namespace {

// Signs are made to face the default camera.
constexpr float kDefaultCameraYaw = 205;
// From the point under the player, in metres: towards the camera, and up off the floor on which
// that point lies while he crouches.
constexpr Vec3 kBarNearer{0, 0.55F, -0.6F};
// Its middle 2.1 m to the right of the point of the block, away from the hoop, and 1.9 m above.
constexpr Vec2 kBlockTextPivot{0.5F - 210.0F / 360, 0.5F - 190.0F / 120};

Object& BuildSign(World& world, std::string name) {
  Object& sign = world.Create(std::move(name));
  sign.SetRotation(Yaw(kDefaultCameraYaw));
  return sign;
}

Text& BuildBlockText(World& world) {
  Object& sign = BuildSign(world, "Block Text");
  AddWorldCanvas(sign, {360, 120}).alwaysOnTop = true;
  // It rises from beside the block, clear of the bodies and the ball.
  RectOf(sign).pivot = kBlockTextPivot;
  auto& text = sign.Add<Text>();
  text.style = {.size = 105, .fill = Rgb(0x7DF3FF), .iconAfter = "gem"};
  return text;
}

EnergyBarController& BuildEnergyBar(World& world) {
  auto& energy = BuildSign(world, "Incremental Upgrade").Add<EnergyBarController>();
  // In front of his shins, and behind whoever passes in front of him.
  energy.bar = energy.object().AddChild("Energy Bar", kBarNearer);
  AddWorldCanvas(*energy.bar, {190, 36});
  energy.bar->Add<Image>().sprite = {.radius = kFullyRound, .fill = kInk};
  energy.EnergyFiller = AddNode(*energy.bar, "Fill", Stretched({6, 6})).Add<Image>();
  energy.EnergyFiller->sprite = {.radius = kFullyRound, .gloss = 0.35F};
  energy.emptyColor = hue::kRed.base;
  energy.halfColor = hue::kGold.base;
  energy.fullColor = hue::kGreen.base;
  energy.object().tag = "Incremental Upgrade";
  auto& upgrades = energy.object().Add<IncrementalController>();
  upgrades.energyBar = energy;
  upgrades.heightUpgradeEffect = BuildUpgradeSparkle;
  upgrades.energyCapacityUpgrade = BuildEnergySparkle;
  upgrades.energyRefillUpgrade = BuildRefillSparkle;
  return energy;
}

void AddSwipeLine(GameController& level) {
  Object& canvas = level.world().Create("Swipe Canvas");
  AddScreenCanvas(canvas, -1);

  auto& stroke = AddNode(canvas, "Line").Add<Stroke>();
  stroke.toWidth = 50;
  stroke.fromColor = Rgb(0xFF8A5C);
  stroke.toColor = Rgb(0xFF2D2D);
  stroke.outlineColor = kWhite;
  level.line = stroke.object().Add<SwipeLine>();
  level.line->stroke = stroke;

  level.handCursor = AddNode(canvas, "Hand", At({0, 0}, {170, 170}));
  level.handCursor->Add<Image>().sprite.icon = "hand";
  level.handCursor->Hide();
}

}  // namespace

void AddLevelSigns(GameController& level) {
  AddSwipeLine(level);
  level.energyBar = BuildEnergyBar(level.world());
  level.BlockText = BuildBlockText;
}

}  // namespace rimguard
