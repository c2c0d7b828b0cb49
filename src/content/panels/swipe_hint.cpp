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

 private:
  void OnEnable() override {
    now_ = 0;
    Show();
  }

  void OnLateUpdate() override {
    now_ = std::fmod(now_ + clock().realDelta(), kPeriod);
    Show();
  }

  void Show() {
    Rect& area = RectOf(*this);
    const Box bounds = area.frame().Bounds();
    line->from = bounds.min;
    line->to = glm::mix(bounds.min, bounds.max, Between(kTouch, kLift, now_));
    hand->SetCanvasPosition(line->to);
    const float pressed = Between(0, kTouch, now_) - Between(kLift, kGone, now_);
    hand->object().SetLocalScale(1.2F - 0.2F * pressed);
    area.opacity = Between(0, kFadeSeconds, now_) - Between(kGone - kFadeSeconds, kGone, now_);
  }

  float now_ = 0;
};

}  // namespace

Widget AddSwipeHint(const Widget& parent, const Place& place, float handScale) {
  constexpr Vec2 kFingertip{0.4F, 0.93F};
  const Widget area = parent.Group(place);
  auto& hint = area.node().Add<SwipeHint>();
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
