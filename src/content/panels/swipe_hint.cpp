/*
 * Draws a looping demonstration of a swipe: a hand presses, drags a line across an area, lifts and
 * fades out. AddSwipeHint builds the area with its line and hand and hands them to a SwipeHint
 * component, which works out the whole picture from one clock, so no state but the time passes
 * between frames.
 */
#include <cmath>

#include "content/panels/shared_pieces.h"
#include "engine/ui/stroke.h"

namespace rimguard {
namespace {

// Moments of one demonstration, in seconds.
constexpr float kTouch = 0.3F;
constexpr float kLift = 1;
constexpr float kGone = 1.5F;
constexpr float kPeriod = 1.7F;
constexpr float kFadeSeconds = 0.2F;

float Between(float from, float to, float now) { return glm::smoothstep(from, to, now); }

class SwipeHint final : public Component {
 public:
  Ref<Rect> hand;
  Ref<Stroke> line;
  bool upToTheLeft = false;

 private:
  // Each showing starts from the touch, and is drawn at once so that no stale pose appears.
  void OnEnable() override {
    now_ = 0;
    Show();
  }

  void OnLateUpdate() override {
    // Real time keeps the hint moving while the game's own time is frozen. The remainder carries
    // over: 1.69 plus 0.03 gives 0.02, not 0.
    now_ = std::fmod(now_ + clock().realDelta(), kPeriod);
    Show();
  }

  void Show() {
    Rect& area = RectOf(*this);
    const Box bounds = area.frame().Bounds();
    const Vec2 from = upToTheLeft ? Vec2(bounds.max.x, bounds.min.y) : bounds.min;
    const Vec2 to = upToTheLeft ? Vec2(bounds.min.x, bounds.max.y) : bounds.max;
    line->from = from;
    line->to = glm::mix(from, to, Between(kTouch, kLift, now_));
    hand->SetCanvasPosition(line->to);
    // Rises to 1 by the touch at 0.3 and falls back between 1 and 1.5. The hand shrinks from 1.2
    // to 1 as it presses.
    const float pressed = Between(0, kTouch, now_) - Between(kLift, kGone, now_);
    hand->object().SetLocalScale(1.2F - 0.2F * pressed);
    area.opacity = Between(0, kFadeSeconds, now_) - Between(kGone - kFadeSeconds, kGone, now_);
  }

  float now_ = 0;
};

}  // namespace

Widget AddSwipeHint(const Widget& parent, const Place& place, float handScale, bool upToTheLeft) {
  // The pivot lies on the fingertip, so the line's end meets the finger and not the middle of the
  // hand.
  constexpr Vec2 kFingertip{0.4F, 0.93F};
  const Widget area = parent.Group(place);
  auto& hint = area.node().Add<SwipeHint>();
  hint.upToTheLeft = upToTheLeft;
  hint.line = area.Group().node().Add<Stroke>();
  hint.line->toColor = kSunYellow;
  hint.line->fromWidth *= handScale;
  hint.line->toWidth *= handScale;
  hint.line->outline *= handScale;
  hint.hand = area.Picture({.icon = "hand", .shadow = 16},
                           {.size = Vec2(170, 200) * handScale, .pivot = kFingertip})
                  .Tilted(24);
  return area;
}

}  // namespace rimguard
