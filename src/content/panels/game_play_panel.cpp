// The in-level panel. Only its buttons take presses: everywhere else is for swiping.
#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "game/level/game_play_panel_controller.h"

namespace rimguard {
namespace {

using Controller = GamePlayPanelController;

// Tints the lower row of hearts, and the key and chest slots as they start out.
constexpr Color kEmptySlot = Rgb(0x4a5690).WithAlpha(0.45F);
// The balls or the hearts: a level never counts both.
constexpr Place kCounterRow{{0, -240}, {0, 140}, anchor::kTop, anchor::kTop};
constexpr Vec2 kPickupSize{110, 110};

// Handed to the controller uncalled, so that it can make balls when it needs them. The node gets
// no parent here, so the caller must place it.
Image& BuildBallIcon(World& world) {
  auto& icon = CreateNode(world, "Ball", Vec2(340)).Add<Image>();
  icon.sprite = IconSprite("ball");
  return icon;
}

Widget AddHearts(const Widget& body, Color color) {
  const Widget row = body.Group(kCounterRow);
  for (int i = 0; i < Controller::kHearts; ++i) {
    // For i = 0, 1 and 2 the hearts stand at -104, 0 and 104, which is centred for three. Another
    // kHearts needs another offset than i - 1.
    row.Icon("heart", At({static_cast<float>(i - 1) * 104, 0}, Vec2(92))).Tinted(color);
  }
  return row;
}

void AddCounters(Controller& play, const Widget& body) {
  play.BallShadows = body.Picture(GlassPlate(), kCounterRow);
  play.BallImages = body.Group(kCounterRow);
  play.ballImageSprite = BuildBallIcon;
  // The dark row goes in first and the white one exactly over it, so a white heart that is hidden
  // uncovers its dark twin.
  play.HeartShadows = AddHearts(body, kEmptySlot);
  play.HeartImages = AddHearts(body, kWhite);

  // Three counters share this corner, so at most one should show at a time. Only the target is
  // hidden here.
  const Place corner = At(anchor::kTopRight, {-140, -96}, {220, 88});
  const Widget fouls = body.Counter("whistle", corner);
  play.foulBar = fouls;
  play.foulText = fouls;
  play.imagePlace = fouls.node().Find("Icon");
  const Widget blocks = body.Counter("pumpkin", corner);
  play.halloweenCounter = blocks;
  play.halloweenBlocks = blocks;
  play.dunkChallangeTarget = body.Counter("target", corner).Hidden();
}

void AddCalls(Controller& play, const Widget& body) {
  const Widget praise =
      body.Label("", At(anchor::kTop, {0, -520}, {1340, 240}), Lettering(210, kSunYellow));
  // The text is laid out at 1340 by 240 and shrunk to 1005 by 180.
  praise.node().SetLocalScale(0.75F);
  play.BlockText = praise.Tilted(5).Hidden();

  const Widget call =
      body.Label("FOUL!", At(anchor::kTop, {0, -540}, {560, 180}), Lettering(160, Rgb(0xff5a4f)));
  play.FaulText = call.Tilted(-5).Hidden();
  // A child of the call, so it hides and tilts with it. The flying whistle hangs on the body and
  // can move and show alone.
  play.whistle = call.Icon("whistle", At({0, -170}, Vec2(170)));
  play.flyingWhistle = body.Icon("whistle", Sized(Vec2(300))).Hidden();
}

void AddPickups(Controller& play, const Widget& body) {
  // Both trays take the same place and start hidden; only the width differs. Capturing body by
  // reference is enough, as the lambda is not kept beyond this function.
  const auto addTray = [&body](float width) {
    return body.Picture(CardPlate(hue::kWhite, 50), At(anchor::kBottom, {0, 360}, {width, 170}))
        .Hidden();
  };
  const Widget keys = addTray(440);
  play.keyImages = keys;
  for (const float x : {-130.0F, 0.0F, 130.0F}) {
    play.keySlots.push_back(keys.Icon("key", At({x, 8}, kPickupSize)).Tinted(kEmptySlot));
  }
  // Hangs on the body rather than in the tray, so it can move and show without it, and has the
  // slots' size to match one it lies over.
  play.fakeKey = body.Icon("key", Sized(kPickupSize)).Hidden();

  const Widget chest = addTray(190);
  play.chestImage = chest;
  play.chestSlot = chest.Icon("chest", At({0, 8}, kPickupSize)).Tinted(kEmptySlot);
  play.fakeChest = body.Icon("chest", Sized(kPickupSize)).Hidden();
}

}  // namespace

void BuildGamePlayPanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "gamePlayPanel", Backdrop::kNone);
  const Widget& body = panel.body;
  auto& play = panel.root.node().Add<Controller>();
  hub.panels().gamePlayPanel = panel.root;

  body.IconButton("pause", TopLeftButton(), Bind("PauseGame", hub, &ButtonHandler::PauseGame));
  play.retryButton = body.IconButton("restart", At(anchor::kTopLeft, {100, -256}, kIconButtonSize),
                                     Bind("RestartGame", hub, &ButtonHandler::RestartGame));
  play.feverButton = AddFeverButton(body, At(anchor::kBottomRight, {-120, 140}, kTileSize), hub);
  play.levelText = body.Label("", At(anchor::kTop, {0, -96}, {480, 100}), Lettering(84));
  AddCounters(play, body);
  AddCalls(play, body);
  AddPickups(play, body);
}

}  // namespace rimguard
