#include "content/panels/tutorial_guide.h"

#include "content/panels/shared_pieces.h"
#include "content/ui/widget.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// A stroke straight up the screen, from the lower circle to the upper.
constexpr Vec2 kStartCircle{0, -380};
constexpr Vec2 kEndCircle{0, 240};
constexpr Vec2 kCircleSize{230, 230};
constexpr float kHintScale = 1.35F;

Sprite Circle(Color fill, float ring) {
  return {.radius = kFullyRound, .fill = fill, .outline = 8, .shadow = 10, .ring = ring};
}

}  // namespace

TutorialController& AddTutorialGuide(ButtonHandler& hub) {
  const Widget panel(*hub.panels().gamePlayPanel);
  const Widget overlay = panel.Picture({.fill = Color{0.05F, 0.07F, 0.2F, 0.45F}}, Stretched());
  overlay.node().Hide();

  const Widget guide = panel.Group(Stretched());
  auto& tutorial = guide.node().Add<TutorialController>();
  tutorial.overlay = overlay.node();
  tutorial.drawNotStarted = Circle(kWhite, 26);
  tutorial.drawStarted = Circle(kSunYellow, 34);
  tutorial.drawFinished = Circle(Rgb(0x3fd46a), 0);
  tutorial.backdrop =
      guide.Picture({.radius = 160, .fill = Color{1, 1, 1, 0.12F}}, At({0, -70}, {420, 980}))
          .Get<Image>();
  tutorial.startCircle =
      guide.Picture(tutorial.drawNotStarted, At(kStartCircle, kCircleSize)).Get<Image>();
  tutorial.endCircle =
      guide.Picture(tutorial.drawNotStarted, At(kEndCircle, kCircleSize)).Get<Image>();
  // Over the circles, large and outlined, so that the dimmed scene cannot swallow it.
  tutorial.hint = AddSwipeHint(guide, At({0, -70}, {2, 560}), kHintScale).node();
  guide.node().Hide();
  return tutorial;
}

}  // namespace rimguard
