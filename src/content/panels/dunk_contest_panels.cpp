// The dunk contest's panels: the moves to choose from, a won round and a lost one.
#include "content/panels/move_pictures.h"
#include "content/panels/panels.h"
#include "content/ui/panel.h"
#include "game/common/game_component.h"
#include "game/modes/dunk_contest_panel_controller.h"
#include "game/modes/dunk_moves.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Moves = DunkContestPanelController;
using Won = DunkContestLevelCompletedPanelController;

// Three cards and two gaps of 18 take 3 x 330 + 2 x 18 = 1026 of a line's 1040, and four lines
// with gaps of 16 take 1448 of the grid's 1460. A bigger card needs a bigger grid.
constexpr Vec2 kMoveSize{330, 350};
constexpr float kPictureSize = 170;
constexpr int kColumns = 3;

// "OffTheBackboard" reads "Off The Backboard".
std::string Spaced(std::string_view name) {
  std::string words;
  for (const char letter : name) {
    // No space goes before the first letter, since words is still empty then. Every later capital
    // gets one, so a run such as "ABC" would read "A B C". The cast matters, as isupper is
    // undefined for a negative char.
    if (!words.empty() && std::isupper(static_cast<unsigned char>(letter))) words += ' ';
    words += letter;
  }
  return words;
}

// The kit's grey, while the gems do not pay for the move.
class PriceLook final : public GameComponent {
 public:
  int move = 0;
  // Must be set before the first update, which dereferences it without a check.
  Ref<Image> plate;

 private:
  void OnUpdate() override {
    const auto& costs = tuning().costsForChristmasDunks;
    // The bounds test comes first, so a move past the end of the price list stays grey instead of
    // reading beyond it. Holding exactly the price is enough: 50 gems pay for a cost of 50. Only
    // the colour changes here; the card takes presses either way.
    const bool paid = move < std::ssize(costs) && saved().gems() >= costs[move];
    plate->sprite.grey = !paid;
  }
};

// The video pill, the price pill and the owned text all sit 44 above the card's bottom edge, so
// they are alternatives. The label starts empty.
Widget AddPill(const Widget& card, const Hue& hue, std::string_view icon) {
  Sprite plate = ButtonPlate(hue, 28);
  plate.lip = 8;
  plate.shadow = 0;
  TextStyle style = LetteringOn(hue, 44);
  style.iconBefore = icon;
  const Widget pill = card.Picture(plate, At(anchor::kBottom, {0, 44}, {280, 70}));
  pill.Label("", FaceOf({16, 12}), style);
  return pill;
}

// Builds the card of one move and returns handles to its parts. The number indexes kDunkMoves,
// goes to OpenDunk with a press and picks the price in PriceLook, so all three must keep one
// order.
DunkTypeButton AddMove(Moves& moves, const Widget& grid, int number) {
  const Widget card = grid.Picture(CardPlate(hue::kBlue, 40), Sized(kMoveSize))
                          .Pressable(Bind("OpenDunk", moves, &Moves::OpenDunk, number));
  card.View(At({0, 30}, Vec2(kPictureSize)));
  card.Label(Spaced(kDunkMoves[number].name), At(anchor::kTop, {0, -36}, {300, 56}),
             LetteringOn(hue::kBlue, 40));
  const Widget maxPoint = card.Label("", At({0, -76}, {300, 44}), Lettering(32, kSunYellow));
  const Widget video = AddPill(card, hue::kOrange, "video");
  const Widget price = AddPill(card, hue::kGreen, "gem");
  auto& look = price.node().Add<PriceLook>();
  look.move = number;
  look.plate = price.Get<Image>();
  // One group over the whole card, so that a single switch shows or hides the check mark and the
  // text together.
  const Widget owned = card.Group(Stretched()).Hidden();
  owned.Icon("check", At(anchor::kTopRight, {-48, -110}, Vec2(76)));
  const Widget ownedText =
      owned.Label("", At(anchor::kBottom, {0, 44}, {300, 56}), Lettering(38, kSunYellow));
  return {.button = card,
          .maxPointText = maxPoint,
          .videoLook = video,
          .videoText = video,
          .priceLook = price,
          .priceText = price,
          .ownedLook = owned,
          .ownedText = ownedText};
}

void BuildMovePanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "dunkContestPanel", Backdrop::kSolid);
  hub.panels().dunkContestPanel = panel.root;
  auto& moves = panel.root.node().Add<Moves>();
  const Widget body = panel.body;
  body.IconButton("back", TopLeftButton(),
                  Bind("CloseDunkContestOfferPanel", hub, &Hub::CloseDunkContestOfferPanel));
  moves.collectableText = body.Counter("gem", At(anchor::kTopRight, {-165, -96}, {270, 88}));
  body.Ribbon("DUNK CONTEST", At(anchor::kTop, {0, -250}, {700, 140}), hue::kRed).PoppingIn();
  moves.roundText = body.Label("", At(anchor::kTop, {-220, -370}, {420, 70}), Lettering(52));
  moves.neededPointText =
      body.Label("", At(anchor::kTop, {220, -370}, {460, 70}), Lettering(52, kSunYellow));
  const Widget grid = body.Column(At({0, -190}, {1040, 1460}), 16, 0.5F);
  // Slot n must hold the image of move n, as AddMovePictures hands out its pictures by that index
  // and dereferences the slot.
  std::array<Ref<RawImage>, kDunkMoves.size()> pictures;
  for (int row = 0; row < 4; ++row) {
    const Widget line = grid.Row(Sized({1040, kMoveSize.y}), 18);
    for (int column = 0; column < kColumns; ++column) {
      // Counts along the lines: row 2, column 1 gives 2 x 3 + 1 = 7. The loops make 12 cards,
      // numbers 0 to 11, so a longer kDunkMoves needs another row here.
      const int number = row * kColumns + column;
      moves.dunkTypeButtons[number] = AddMove(moves, line, number);
      pictures[number] = Widget(*moves.dunkTypeButtons[number].button).Get<RawImage>();
    }
  }
  AddMovePictures(panel.root.node(), pictures);
}

void BuildRoundWonPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "dunkContestLevelCompletedPanel", Backdrop::kDimmed);
  hub.panels().dunkContestLevelCompletedPanel = panel.root;
  auto& won = panel.root.node().Add<Won>();
  const Widget card = panel.body.Dialog("ROUND WON!", {900, 1000}, hue::kGreen);
  card.Sunburst(At({0, 120}, Vec2(700)));
  const Widget bar = card.ProgressBar(At({0, -180}, {640, 70}), hue::kRed);
  card.Icon("santa", At({0, 120}, Vec2(340))).Bobbing();
  // The controller gets the progress bar's image under this name; the santa icon is decoration
  // that nothing keeps.
  won.santaImage = bar.Get<Image>();
  // GET SANTA! and NEXT lie in one spot and both start hidden, so the panel offers neither until
  // one of them is shown.
  won.getSantaButton = card.PushButton({"GET SANTA!", hue::kGreen}, At({0, -350}, {600, 170}),
                                       Bind("GetSanta", won, &Won::GetSanta))
                           .Hidden()
                           .Pulsing();
  won.nextButton = card.PushButton({"NEXT", hue::kGreen}, At({0, -350}, {600, 170}),
                                   Bind("CompleteLevel", won, &Won::CompleteLevel))
                       .Hidden();
  panel.body.Tile({"Shop", hue::kBlue, "shop"}, At(anchor::kBottom, {0, 200}, kTileSize),
                  Bind("OpenChristmasMarket", won, &Won::OpenChristmasMarket));
}

// There is no controller here: both buttons call the hub directly, and the panel keeps no state of
// its own.
void BuildRoundLostPanel(Object& canvas, Hub& hub) {
  const Panel panel = AddPanel(canvas, "dunkContestGameOverPanel", Backdrop::kDimmed);
  hub.panels().dunkContestGameOverPanel = panel.root;
  const Widget card = panel.body.Dialog("FAILED!", {880, 760}, hue::kRed);
  card.Icon("broken_heart", At({0, 90}, Vec2(260))).Rocking();
  card.PushButton({"TRY AGAIN", hue::kGreen}, At({0, -200}, {600, 170}),
                  Bind("ClaimDunkContestRestartLevel", hub, &Hub::ClaimDunkContestRestartLevel))
      .Pulsing();
  panel.body.QuietButton("No thanks", At(anchor::kBottom, {0, 160}, {520, kTouchSize}),
                         Bind("CloseDunkContestGameOver", hub, &Hub::CloseDunkContestGameOver));
}

}  // namespace

void BuildDunkContestPanels(Object& canvas, ButtonHandler& hub) {
  BuildMovePanel(canvas, hub);
  BuildRoundWonPanel(canvas, hub);
  BuildRoundLostPanel(canvas, hub);
}

}  // namespace rimguard
