/*
 * Builds the small pieces that several panels reuse: the settings and fever buttons, the video
 * mark, the key slot and the bar that shows progress through a court. The helpers add their
 * widgets under a given parent and return what the caller still needs. The fever button is also
 * entered in the hub's list, and the bar carries its own CourtStory, filled here with the widgets
 * and sprites it works on.
 */
#include "content/panels/shared_pieces.h"

#include <array>

namespace rimguard {
namespace {

// The courts go round these five places.
constexpr std::array<std::string_view, 5> kCourtIcons = {
    "court_street", "court_beach", "court_rooftop", "court_snow", "court_arena"};
// Along the story's bar, from the rim of one court's medallion to the other's.
constexpr std::array<float, 6> kLevelEdges = {0.07F, 0.24F, 0.42F, 0.59F, 0.76F, 0.93F};

// Returns the empty picture inside the disc, not the disc, so that a court's icon can be set
// without touching the frame. The disc is centred on the end of the bar and juts out by half its
// 146.
Widget AddMedallion(const Widget& bar, Vec2 end) {
  Sprite disc = CardPlate(hue::kWhite, 44);
  disc.outline = 6;
  disc.lip = 10;
  disc.shadow = 8;
  return bar.Picture(disc, At(end, Vec2(0), Vec2(146))).Picture({}, At({0, 4}, Vec2(112)));
}

}  // namespace

Widget AddSettingsButton(const Widget& parent, const Place& place, ButtonHandler& hub) {
  return parent.IconButton("gear", place, Bind("OpenSettings", hub, &ButtonHandler::OpenSettings));
}

Widget WithVideoMark(const Widget& button) {
  button.Picture(ChipPlate(hue::kOrange, 20), At(anchor::kTopRight, {-16, -10}, {72, 60}))
      .Picture({.icon = "play", .outlineColor = hue::kOrange.ink}, Stretched(Vec2(12)));
  return button;
}

Widget AddFeverButton(const Widget& parent, const Place& place, ButtonHandler& hub) {
  const Widget button = parent.Tile({"Fever", hue::kOrange, "fire"}, place,
                                    Bind("ClaimFeverMode", hub, &ButtonHandler::ClaimFeverMode));
  // Each call adds one more entry, so the hub can reach the fever button of each panel that has
  // one.
  hub.panels().feverModeButtons.push_back(button);
  return WithVideoMark(button).Hidden();
}

CourtStory& AddCourtStory(const Widget& parent, float drop) {
  const Widget fill = parent.ProgressBar(At(anchor::kTop, {0, -drop}, {760, 84}));
  const Widget bar = *fill.node().parent();
  auto& story = bar.node().Add<CourtStory>();
  story.slider = fill;

  const Widget dividers = fill.Group();
  story.dividers = dividers;
  // Six edges bound five levels, so the count starts at 1 and looks back. The first number stands
  // at (0.07 + 0.24) / 2 = 0.155 of the width, with its divider at 0.07; the last edge, 0.93, gets
  // no divider.
  for (std::size_t i = 1; i < kLevelEdges.size(); ++i) {
    const float middle = (kLevelEdges[i - 1] + kLevelEdges[i]) / 2;
    story.levelNumbers.push_back(
        fill.Label("", At({middle, 0.5F}, Vec2(0), {106, 60}), Lettering(50)));
    dividers.Picture({.fill = kInk}, At({kLevelEdges[i - 1], 0.5F}, Vec2(0), {5, 74}));
  }
  story.completionMarker =
      fill.Label("COURT CLEARED!", Stretched({90, 4}), LetteringOn(hue::kGreen, 54));

  story.currentCourtImageObject = AddMedallion(bar, anchor::kLeft);
  const Widget next = AddMedallion(bar, anchor::kRight);
  story.nextCourtImageObject = next;
  // Hung on the next court's picture, so it lies over that icon's lower right corner.
  story.padlock = next.Icon("lock", At(anchor::kBottomRight, {0, 4}, Vec2(70)));
  // The two lists run in parallel: one index gives the same court in colour and in grey.
  for (const std::string_view icon : kCourtIcons) {
    story.levelImages.push_back({.icon = icon});
    story.lockedLevelImages.push_back({.icon = icon, .grey = true});
  }
  return story;
}

}  // namespace rimguard

namespace rimguard {

Ref<Image> AddKeySlot(const Widget& row, float size) {
  const Widget slot = row.Group(Sized(Vec2(size)));
  slot.Picture(
      {.icon = "key", .fill = hue::kWhite.light, .outlineColor = hue::kGrey.dark, .hollow = true});
  // Only the key's image is returned. The hollow outline below it is a separate picture, so hiding
  // the key leaves the empty slot in view.
  return slot.Icon("key").Get<Image>();
}

}  // namespace rimguard
