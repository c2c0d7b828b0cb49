#include "content/scenes/level_signs.h"

#include "content/effects/effects.h"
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

Object& BuildSign(World& world, std::string name) {
  Object& sign = world.Create(std::move(name));
  sign.SetRotation(Yaw(kDefaultCameraYaw));
  return sign;
}

Text& BuildBlockText(World& world) {
  Object& sign = BuildSign(world, "Block Text");
  AddWorldCanvas(sign, {360, 120}).alwaysOnTop = true;
  auto& text = sign.Add<Text>();
  text.style = {.size = 105, .fill = Rgb(0x7DF3FF), .iconAfter = "gem"};
  return text;
}

EnergyBarController& BuildEnergyBar(World& world) {
  auto& energy = BuildSign(world, "Incremental Upgrade").Add<EnergyBarController>();
  energy.bar = energy.object().AddChild("Energy Bar");
  AddWorldCanvas(*energy.bar, {190, 36}).alwaysOnTop = true;
  energy.bar->Add<Image>().sprite = {.radius = kFullyRound, .fill = kInk};
  energy.EnergyFiller = AddNode(*energy.bar, "Fill", Stretched({6, 6})).Add<Image>();
  energy.EnergyFiller->sprite = {.radius = kFullyRound, .gloss = 0.35F};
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
