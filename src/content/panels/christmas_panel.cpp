// The Christmas event's panel: its theme, the dunk contest and its presents.
#include "content/panels/panels.h"
#include "content/panels/shared_pieces.h"
#include "content/ui/panel.h"
#include "game/modes/christmas_panel_controller.h"

namespace rimguard {
namespace {

using Hub = ButtonHandler;
using Christmas = ChristmasPanelController;

// A row is 760 wide in a column of 780. Its height of 230 reaches 115 either side of its middle,
// which the offsets in the rows count on.
constexpr Vec2 kRowSize{760, 230};
constexpr Vec2 kToggleSize{130, 66};

// A wide button with an icon on its left and a caption beside it.
Widget AddRow(const Widget& column, const Hue& hue, std::string_view icon, std::string caption,
              Action action) {
  const Widget row =
      column.Picture(ButtonPlate(hue, 56), Sized(kRowSize)).Pressable(std::move(action));
  row.Icon(icon, At(anchor::kLeft, {120, 10}, Vec2(170)));
  // The caption sits 44 above the middle, which leaves the spot around -44 for a counter, a toggle
  // or a round.
  row.Label(std::move(caption), At({50, 44}, {420, 70}), LetteringOn(hue, 56));
  return row;
}

// Builds a hidden switch in its off pose: the green fill is empty and the knob stands left of the
// middle, at -25. ON and OFF share one place and neither is hidden here, so one of them must be
// picked before the toggle is shown.
ThemeToggle AddToggle(const Widget& row) {
  const Widget toggle = row.Group(At({80, -44}, kToggleSize * 1.6F)).Hidden();
  const Widget track = toggle.Group(At({0, 0}, kToggleSize));
  track.Picture({.radius = kFullyRound, .fill = kInk.WithAlpha(0.6F)});
  const Widget fill = track.Picture(
      {.radius = kFullyRound, .fill = hue::kGreen.light, .fillBottom = hue::kGreen.base},
      Stretched(Vec2(5)));
  fill.Get<Image>().fillAmount = 0;
  const Widget knob =
      track.Picture({.radius = kFullyRound, .fill = kWhite, .outline = 4}, At({-25, 1}, Vec2(56)));
  const Widget on = toggle.Label("ON", At({150, 0}, {120, 60}), Lettering(48, kSunYellow));
  const Widget off = toggle.Label("OFF", At({150, 0}, {120, 60}), Lettering(48));
  return {
      .toggle = toggle, .fill = fill.Get<Image>(), .knob = knob, .onLabel = on, .offLabel = off};
}

void AddThemeButton(Christmas& christmas, const Widget& column) {
  const Widget row =
      WithVideoMark(AddRow(column, hue::kGreen, "tree", "THEME",
                           Bind("OpenChristmasTheme", christmas, &Christmas::OpenChristmasTheme)));
  // The badge takes the toggle's spot, {80, -44}, so only one of the two can be read at a time. It
  // is kept twice, as a thing to show or hide and as the text to write.
  const Widget counter = row.Badge("0/2", At({80, -44}, {200, 70}), hue::kOrange);
  christmas.videoCounter = counter;
  christmas.videoText = counter.Get<Text>();
  christmas.lockedLook = row.Icon("lock", At(anchor::kRight, {-70, 0}, Vec2(90)));
  christmas.themeToggle = AddToggle(row);
}

void AddContestButton(Christmas& christmas, const Widget& column) {
  const Widget row =
      AddRow(column, hue::kRed, "trophy", "DUNK CONTEST",
             Bind("OpenDunkContestPanel", christmas, &Christmas::OpenDunkContestPanel));
  christmas.dunkContestButton = row.Get<Button>();
  christmas.roundText = row.Label("", At({80, -40}, {300, 64}), Lettering(50));
  christmas.contestLock = row.Icon("lock", At(anchor::kRight, {-70, -36}, Vec2(90)));
  // At -150 this line hangs below the row: it spans -125 to -175, while the row ends at -115 and
  // the next one starts 70 further down.
  christmas.contestLockText = row.Label("", At({0, -150}, {720, 50}), Lettering(36, kSunYellow));
  christmas.contestOpenMark = row.Icon("play", At(anchor::kRight, {-70, 0}, Vec2(80)));
}

}  // namespace

void BuildChristmasPanel(Object& canvas, ButtonHandler& hub) {
  const Panel panel = AddPanel(canvas, "christmasPanel", Backdrop::kDimmed);
  hub.panels().christmasPanel = panel.root;
  // The controller is added before the rows, because they bind their presses to it and store their
  // pieces in it. The close button goes to the hub instead.
  auto& christmas = panel.root.node().Add<Christmas>();
  const Widget card = panel.body.Dialog("CHRISTMAS", {920, 1320}, hue::kRed);
  card.CloseButton(Bind("CloseChristmasPanel", hub, &Hub::CloseChristmasPanel));
  card.Icon("santa", At(anchor::kTop, {0, -230}, Vec2(200))).Bobbing();
  christmas.remainingTimeText = card.Label("", At(anchor::kTop, {0, -380}, {800, 64}), Prose(44));
  const Widget column = card.Column(At({0, -180}, {780, 820}), 70, 0.5F);
  AddThemeButton(christmas, column);
  AddContestButton(christmas, column);
  // This row has no counter and no lock, so the widget that AddRow returns is not kept.
  AddRow(column, hue::kPurple, "gift", "PRESENTS",
         Bind("OpenChristmasMarket", christmas, &Christmas::OpenChristmasMarket));
}

}  // namespace rimguard
