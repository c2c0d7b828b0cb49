// The chest that pays a quest or an achievement, and the key chest of nine boxes.
#include <array>
#include <cmath>
#include <utility>

#include "content/panels/panels.h"
#include "content/panels/reward_pieces.h"
#include "content/panels/shared_pieces.h"
#include "content/props/chest.h"
#include "engine/render/camera.h"
#include "game/rewards/chest_panel_controller.h"
#include "game/rewards/daily_quests_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;

// The chest's picture is wider than the chest needs, so that its burst fades out well inside it:
// the reward camera sees this much further to each side while the panel shows.
constexpr float kRoomForTheBurst = 1.5F;
constexpr float kChestEnlarged = 1.15F;
// From the top down, with room between each and the next on a phone of the reference's height:
// the title, the chest's burst, the chest, the card it gives at its full size, and "Collect". A key
// that the chest gives flies to its row between the title and the chest, once the burst is over.
constexpr float kTitleBelowTheTop = 110;
// The side of the reward camera's picture before it widens for the burst.
constexpr float kChestPicture = 900;
constexpr float kChestAboveTheMiddle = 45;
constexpr float kCardBelowTheMiddle = 430;
constexpr float kCollectAboveTheBottom = 212;

class WiderRewardCamera final : public Component {
 private:
  void OnEnable() override {
    camera_ = world().FindByTag("RewardCamera")->Get<Camera>();
    narrow_ = camera_->fieldOfView;
    const float wide = std::atan(std::tan(glm::radians(narrow_) / 2) * kRoomForTheBurst);
    camera_->fieldOfView = glm::degrees(2 * wide);
  }

  void OnDisable() override {
    if (camera_) camera_->fieldOfView = narrow_;
  }

  Ref<Camera> camera_;
  float narrow_ = 0;
};

// Over the chest, the name of its kind in its colour.
class ChestTitles final : public Component {
 public:
  Ref<OpenChestPanelController> opening;
  // By chest kind.
  std::array<Ref<Object>, 3> titles;

 private:
  void OnEnable() override {
    for (std::size_t kind = 0; kind < titles.size(); ++kind) {
      titles[kind]->SetShown(kind == static_cast<std::size_t>(opening->chestType()));
    }
  }
};

void AddChestTitles(const Widget& body, OpenChestPanelController& opening) {
  constexpr Vec2 kTitleSize{780, 160};
  const Widget group = body.Group(At(anchor::kTop, {0, -kTitleBelowTheTop}, kTitleSize));
  auto& titles = group.node().Add<ChestTitles>();
  titles.opening = opening;
  const std::array<std::pair<const char*, Hue>, 3> kinds{
      {{"Bronze Chest", hue::kOrange}, {"Silver Chest", hue::kBlue}, {"Golden Chest", hue::kGold}}};
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    titles.titles[kind] =
        group.Ribbon(kinds[kind].first, Sized(kTitleSize), kinds[kind].second).PoppingIn();
  }
}

Object& BuildGiftCard(World& world) {
  const Widget card(CreateNode(world, "Gift Card", {260, 300}));
  card.Sunburst(Sized(Vec2(480)), kSunYellow);
  card.Picture(CardPlate(hue::kWhite, 50));
  card.Group(Stretched(Vec2(30))).node().name = "Prize";
  return card.node();
}

Object& BuildFlyingKey(World& world) {
  const Widget key(CreateNode(world, "Flying Key", Vec2(100)));
  key.Icon("key");
  return key.node();
}

void BuildOpenChestPanel(Object& canvas, Hub& hub, const RenderTexturePtr& view) {
  const Panel panel = AddPanel(canvas, "openChestPanel", Backdrop::kSolid);
  auto& opening = panel.root.node().Add<OpenChestPanelController>();
  hub.panels().openChestPanel = panel.root;
  panel.body.Sunburst(At({0, kChestAboveTheMiddle}, Vec2(1300)), kSunYellow.WithAlpha(0.5F))
      .Pulsing();
  panel.body.View(At({0, kChestAboveTheMiddle}, Vec2(kChestPicture * kRoomForTheBurst)))
      .Get<RawImage>()
      .texture = view;
  AddChestTitles(panel.body, opening);
  panel.root.node().Add<WiderRewardCamera>();

  opening.bronzeChestTemplate = [](World& world) -> ChestModel& {
    return ReadyToOpen(BuildChest(world, ChestType::kBronze), kChestEnlarged);
  };
  opening.silverChestTemplate = [](World& world) -> ChestModel& {
    return ReadyToOpen(BuildChest(world, ChestType::kSilver), kChestEnlarged);
  };
  opening.goldenChestTemplate = [](World& world) -> ChestModel& {
    return ReadyToOpen(BuildChest(world, ChestType::kGolden), kChestEnlarged);
  };
  opening.giftCard = BuildGiftCard;
  opening.cardLayer = panel.body.Group();
  opening.screenCenter = panel.body.Group(At({0, -kCardBelowTheMiddle}, Vec2(0)));
  opening.itemPicture = BuildItemPicture;
  opening.achievementPicture = BuildAchievementPicture;
  opening.gemPicture = BuildGemPicture;
  opening.keyPicture = BuildKeyPicture;

  const Widget keys = panel.body.Row(At(anchor::kTop, {0, -330}, {400, 130}), 20).Hidden();
  opening.keyRow = keys;
  for (int slot = 0; slot < 3; ++slot) {
    opening.keyImages.push_back(AddKeySlot(keys, 110));
  }
  opening.collectButton =
      panel.body
          .PushButton(
              {"Collect", hue::kGreen},
              At(anchor::kBottom, {0, kCollectAboveTheBottom}, kButtonSize),
              Bind("CollectBigReward", opening, &OpenChestPanelController::CollectBigReward))
          .Pulsing()
          .Hidden()
          .PoppingIn()
          .Get<Button>();
}

void AddBoxes(ChestPanelController& chest, const Widget& card) {
  const Widget grid = card.Column(At({0, -10}, {700, 0}), 20, 0.5F);
  for (int row = 0; row < 3; ++row) {
    const Widget line = grid.Row(Sized({700, 220}), 20);
    for (int column = 0; column < 3; ++column) {
      const int box = 3 * row + column;
      const Widget button =
          line.Picture(ButtonPlate(hue::kBlue, 40), Sized({220, 220}))
              .Pressable(Bind("OpenChest", chest, &ChestPanelController::OpenChest, box));
      // An opened box keeps its colour, and shows what it held.
      button.Get<Button>().greysOut = false;
      const Widget picture = button.Group(FaceOf(Vec2(18)));
      const Widget lid = button.Group(FaceOf(Vec2(18)));
      lid.Icon("gift", Sized(Vec2(150))).Bobbing();
      chest.buttons.push_back({button.Get<Button>(), lid, picture});
    }
  }
}

void BuildChestPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "chestPanel", Backdrop::kSolid);
  auto& chest = panel.root.node().Add<ChestPanelController>();
  hub.panels().chestPanel = panel.root;
  const Widget card = panel.body.Dialog("Key Chest", {960, 1500}, hue::kGold);
  const Widget prize = card.Picture(WellPlate(40), At(anchor::kTop, {0, -230}, {420, 280}));
  prize.Label("BEST PRIZE", At(anchor::kTop, {0, -6}, {300, 50}), Lettering(40, kSunYellow));
  chest.bestRewardPanelImage = prize.Group(Stretched({40, 40}));
  AddBoxes(chest, card);

  const Widget keys = card.Row(At(anchor::kBottom, {0, 320}, {400, 120}), 20);
  for (int slot = 0; slot < 3; ++slot) {
    chest.keys.emplace_back(keys.Icon("key", Sized(Vec2(110))).Get<Image>());
  }
  chest.flyingKey = BuildFlyingKey;
  chest.itemPicture = BuildItemPicture;
  chest.gemPicture = BuildGemAmountPicture;
  chest.threeMoreButton = card.VideoButton("+3 Keys", At(anchor::kBottom, {0, 150}, kButtonSize),
                                           Bind("ClaimMoreKeys", hub, &Hub::ClaimMoreKeys))
                              .Pulsing()
                              .Hidden()
                              .PoppingIn();
  chest.noThanksButton =
      panel.body
          .QuietButton("No thanks", At(anchor::kBottom, {0, 95}, {460, kTouchSize}),
                       Bind("CloseChestPanel", hub, &Hub::CloseChestPanel))
          .Hidden()
          .PoppingIn();
  chest.gemCounter = AddGemCounter(panel);
}

}  // namespace

void BuildChestPanels(Object& canvas, ButtonHandler& hub, const RenderTexturePtr& view) {
  BuildOpenChestPanel(canvas, hub, view);
  BuildChestPanel(canvas, hub);
}

}  // namespace rimguard
