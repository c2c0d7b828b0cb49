#include "game/level/tutorial_controller.h"

#include "engine/input/input.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/rect.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr float kHideSeconds = 0.25F;
constexpr float kShakeGain = 1.5F;
constexpr float kShakeSeconds = 0.25F;

}  // namespace

void TutorialController::Freeze() {
  frozen_ = true;
  if (overlay) overlay->Show();
  object().Show();
  DrawNotCompleted();
  RectOf(*this).SetAnchoredPosition(Vec2(0));
  clock().scale = 0;
}

// The guide comes back with the in-level panel after a pause, which has just let time run again:
// a lesson still to be drawn freezes it once more, and one already drawn goes.
void TutorialController::OnEnable() {
  if (frozen_) {
    clock().scale = 0;
  } else {
    HideLesson();
  }
}

void TutorialController::DrawNotCompleted() {
  ShowLook(*startCircle, drawNotStarted);
  ShowLook(*endCircle, drawNotStarted);
  if (hint) hint->Show();
  if (backdrop) backdrop->SetEnabled(true);
  isMouseOnStart_ = isMouseOnEnd_ = drawing_ = false;
}

// Only while time stands still does a stroke count.
void TutorialController::OnUpdate() {
  const GameController& play = level();
  if (!play.canDraw || play.hasEnded() || !play.isGameStarted || !play.isTutorial) return;
  const Pointer& pointer = world().Shared<Input>().pointer();
  if (pointer.pressed && clock().scale == 0) {
    Press(pointer.position);
  } else if (pointer.released && drawing_) {
    Release(pointer.position);
  } else if (drawing_ && clock().scale == 0) {
    Drag(pointer.position);
  }
}

void TutorialController::Press(Vec2 point) {
  drawing_ = true;
  if (!On(*startCircle, point)) return;
  hiding_.Stop();
  isMouseOnStart_ = true;
  ShowLook(*startCircle, drawStarted);
  if (hint) hint->Hide();
  if (backdrop) backdrop->SetEnabled(false);
}

// Leaving the end circle and coming back arms it again.
void TutorialController::Drag(Vec2 point) {
  if (!isMouseOnStart_) return;
  isMouseOnEnd_ = On(*endCircle, point);
  ShowLook(*endCircle, isMouseOnEnd_ ? drawStarted : drawNotStarted);
}

void TutorialController::Release(Vec2 point) {
  drawing_ = false;
  level().SetLine();
  if (clock().scale == 0 && isMouseOnStart_ && On(*endCircle, point)) {
    DrawCompleted();
    frozen_ = false;
    clock().scale = 1;
    PlayerController& player = *level().player;
    player.Jump({0, 1});
    player.rig->hips->constraints = stance::kOnTheSpot;
    return;
  }
  DrawNotCompleted();
  shaking_.Stop();
  shaking_ = Run(Shake());
}

void TutorialController::DrawCompleted() {
  ShowLook(*startCircle, drawFinished);
  ShowLook(*endCircle, drawFinished);
  isMouseOnStart_ = isMouseOnEnd_ = false;
  hiding_ = Run(HideSoon());
}

Sequence TutorialController::HideSoon() {
  co_await Seconds(kHideSeconds);
  HideLesson();
}

void TutorialController::HideLesson() {
  if (overlay) overlay->Hide();
  object().Hide();
}

// In real time, for the game stands still meanwhile.
Sequence TutorialController::Shake() {
  VirtualCamera& camera = *level().virtualCamera;
  camera.amplitudeGain = kShakeGain;
  camera.frequencyGain = kShakeGain;
  hub().Vibrate();
  co_await RealSeconds(kShakeSeconds);
  camera.amplitudeGain = 0;
  camera.frequencyGain = 0;
}

bool TutorialController::On(const Image& circle, Vec2 point) const {
  return RectOf(circle).frame().Bounds().Contains(point);
}

void TutorialController::ShowLook(Image& circle, const Sprite& look) { circle.sprite = look; }

}  // namespace rimguard
