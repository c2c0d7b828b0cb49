// The incremental modes' upgrades: height, energy and refill, bought with gems.
#include <array>

#include "content/panels/panels.h"
#include "content/panels/reward_pieces.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/upgrade_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Upgrades = UpgradePanelController;

// All that differs between the three cards. The operation is the name that goes to Bind together
// with the method to call, so the two have to be kept in step.
struct UpgradeLook {
  const char* title;
  std::string_view icon;
  Hue hue;
  const char* operation;
  void (Upgrades::*buy)();
};

// The row's index becomes the index in the controller's buttons, so the order here decides both
// the place on the shelf and which button the controller finds under a number.
constexpr std::array<UpgradeLook, Upgrades::kUpgradeCount> kLooks{{
    {"Energy", "bolt", hue::kBlue, "UpgradeEnergyCapacity", &Upgrades::UpgradeEnergyCapacity},
    {"Refill", "stopwatch", hue::kPurple, "UpgradeEnergyRefill", &Upgrades::UpgradeEnergyRefill},
    {"Height", "ruler", hue::kRed, "UpgradeHeight", &Upgrades::UpgradeHeight},
}};

// The price and the MAX plate share one place, and MAX starts hidden. The cost is a label inside
// the price's plate, so it goes away with it when the upgrade is sold out.
IncrementalButton AddUpgrade(Upgrades& panel, const Widget& shelf, const UpgradeLook& look) {
  const Widget card = shelf.Picture(CardPlate(look.hue, 48), Sized({300, 380}))
                          .Pressable(Bind(look.operation, panel, look.buy));
  card.Label(look.title, At(anchor::kTop, {0, -50}, {270, 60}), LetteringOn(look.hue, 54));
  card.Icon(look.icon, At({0, 40}, Vec2(130)));
  const Widget level = card.Label("", At({0, -50}, {260, 50}), Lettering(42, kSunYellow));
  TextStyle price = LetteringOn(hue::kGreen, 54);
  price.iconBefore = "gem";
  const Widget priceLook =
      card.Picture(ButtonPlate(hue::kGreen, 28), At(anchor::kBottom, {0, 70}, {250, 96}));
  const Widget cost = priceLook.Label("", FaceOf({14, 12}), price);
  const Widget maxed =
      card.Picture(ButtonPlate(hue::kGold, 28), At(anchor::kBottom, {0, 70}, {250, 96})).Hidden();
  maxed.Label("MAX", FaceOf({14, 12}), LetteringOn(hue::kGold, 54));
  // Filled by position, so these must follow the order of the fields in IncrementalButton.
  return {card.Get<Button>(), level, cost, priceLook, maxed};
}

// A drum that he stands on, and leaves when he leaps.
Mesh Podium() {
  // The upper disc is 0.14 high and moved down by half of that, so its top lies at 0, level with
  // the soles. The lower one runs from -0.14 to -0.22 and meets it without a gap.
  MeshBuilder builder;
  builder.Cylinder(0.52F, 0.14F, 48).Move({0, -0.07F, 0}).Paint(Rgb(0xF2C27E));
  builder.Cylinder(0.56F, 0.08F, 48).Move({0, -0.18F, 0}).Paint(hue::kPurple.base);
  return builder.Take();
}

// Handed to the controller as a function, to be called with the code of the character to show.
Object& BuildPreview(World& world, int code) {
  Object& preview = BuildRewardVisual(world, MainCategories::Player, code);
  // Under his soles, in his own units.
  Object* player = preview.Find("player");
  // A visual without a child named player is still shown, only without the podium.
  if (player == nullptr) return preview;
  // The cache builds the mesh the first time and gives later previews the same one, so changing
  // the character does not build it again.
  player->AddChild("Podium").Add<MeshRenderer>(
      world.Shared<MeshCache>().Get("upgrade/podium", [] { return Share(Podium); }),
      Material{.gloss = 0.3F, .rim = 0});
  return preview;
}

}  // namespace

void BuildUpgradePanel(Object& canvas, ButtonHandler& hub, const RenderTexturePtr& view) {
  const Panel panel = AddPanel(canvas, "upgradePanel", Backdrop::kSolid);
  auto& upgrades = panel.root.node().Add<Upgrades>();
  hub.panels().upgradePanel = panel.root;
  panel.body.Ribbon("Upgrades", At(anchor::kTop, {0, -230}, {640, 150}), hue::kPurple).PoppingIn();
  const Widget stage = panel.body.Group(At({0, 250}, {900, 900}));
  stage.Sunburst(Sized(Vec2(1000)), kWhite.WithAlpha(0.5F));
  // The stage shows a texture that is rendered elsewhere; the panel only displays it.
  stage.View().Get<RawImage>().texture = view;
  upgrades.characterVisuals = BuildPreview;

  // Three cards of 300 with two gaps of 30 take 960 of the 1000 in width.
  const Widget shelf = panel.body.Row(At(anchor::kBottom, {0, 520}, {1000, 380}), 30);
  for (int upgrade = 0; upgrade < Upgrades::kUpgradeCount; ++upgrade) {
    upgrades.buttons[upgrade] = AddUpgrade(upgrades, shelf, kLooks[upgrade]);
  }
  // Continue and the back arrow both close the panel through this one action. Both start hidden,
  // and the controller picks the one to show.
  const Action close = Bind("CloseUpgradePanel", hub, &Hub::CloseUpgradePanel);
  upgrades.continueButton = panel.body
                                .PushButton({"Continue", hue::kGreen, "", "arrow"},
                                            At(anchor::kBottom, {0, 180}, kButtonSize), close)
                                .Hidden();
  upgrades.exitButton = panel.body.IconButton("back", TopLeftButton(), close).Hidden();
  upgrades.gemCounter = AddGemCounter(panel);
}

}  // namespace rimguard
