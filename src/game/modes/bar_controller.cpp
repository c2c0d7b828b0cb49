/*
 * Spawns a bar with a swinging arrow, slows the game around it and turns the arrow's angle at the
 * tap into a grade. `TimingTap::Take` sets the time, places the bar and starts `PressWindow`,
 * which counts game time, hands the tap to `BarController::Pressed` and ends by raising
 * `BarPressed`; only then does `Take` read the grade and destroy the bar. Both classes write the
 * game's clock: in the bonus modes the bar slows it again after a pause, and the window returns it
 * to normal.
 */
#include "game/modes/bar_controller.h"

#include "engine/input/input.h"
#include "game/level/game_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// The press window, in seconds of game time.
constexpr float kWindowSeconds = 0.25F;

}  // namespace

void SetBarTime(Clock& clock, float scale) {
  clock.scale = scale;
  clock.SetPhysicsStep(scale * kSlowMotion);
}

bool PausedByThePlayer(const ButtonHandler& hub) { return hub.IsPaused(); }

void BarController::OnCreate() {
  isPressed = false;
  difficulty = ReadDifficulty();
  const BarDifficulty& bar = DifficultyOf(difficulty);
  for (int grade = 0; grade < kGradeCount; ++grade) {
    zones[grade]->mesh = shapes[static_cast<int>(bar.shape)][grade];
  }
  speed = bar.speed;
  // Real time keeps the arrow at full speed while the game crawls. The duration follows from the
  // swing: 110 degrees at 90 a second take about 1.22 seconds one way, at 130 about 0.85.
  tween = RotateBy(*arrow, {0, 0, kArrowSwingDegrees}, kArrowSwingDegrees / speed)
              .Eased(ease::InOutSine)
              .InRealTime()
              .Yoyo();
}

int BarController::ReadDifficulty() const {
  switch (level().bonusMode) {
    case BonusMode::kThreePointContest: return saved().GetInt(key::kThreePointContestLevel);
    case BonusMode::kDunkContest: return saved().GetInt(key::kDunkContestLevel);
    default: return 0;
  }
}

void BarController::Pressed() {
  tween.Kill();
  isPressed = true;
}

int BarController::Decision() const {
  float degrees = EulerAngles(arrow->localRotation()).z;
  if (degrees >= 360) degrees -= 360;
  return Grade(DifficultyOf(difficulty), degrees);
}

bool BarController::GamePaused() const { return PausedByThePlayer(hub()); }

void BarController::OnUpdate() {
  // A tap kills the tween, so from then on the end of a pause can't slow the clock again while the
  // window runs out.
  if (!tween.running()) return;
  if (GamePaused()) {
    if (std::exchange(isPlaying, false)) tween.SetPaused(true);
    return;
  }
  if (isPlaying) return;
  isPlaying = true;
  tween.SetPaused(false);
  if (level().bonusMode != BonusMode::kNone) SetBarTime(clock(), WaitingTimeScale());
}

float BarController::WaitingTimeScale() const {
  const bool frozen = level().bonusMode == BonusMode::kThreePointContest &&
                      tuning().threePointContestShotBarMode == 1;
  return frozen ? 0 : kSlowMotion;
}

// `mode` runs this sequence and `parent` is its player, so both outlive it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Sequence TimingTap::Take(GameComponent& mode, Template<BarController> barTemplate, Object& parent,
                         Placing placing) {
  // A pause in the frame that opens the bar holds; the bar slows time once it is over.
  if (!PausedByThePlayer(mode.hub())) SetBarTime(mode.clock(), kSlowMotion);
  BarController& bar = barTemplate.Spawn(mode.world());
  Object& barObject = bar.object();
  barObject.SetParent(parent, Object::Keep::kLocalPose);
  barObject.SetLocalPose(placing.localPose);
  barObject.SetLocalScale(placing.localScale);
  if (placing.worldYaw) barObject.SetRotation(Yaw(*placing.worldYaw));
  Bar = bar;
  BarPressed = false;
  mode.Run(PressWindow(mode, placing.frozen));
  co_await Until([this] { return BarPressed; });

  // The arrow is read before `Abandon` destroys it. Without a tap, or with the bar closed early,
  // the grade is a miss.
  decision = isPlayerPressedBar && Bar ? Bar->Decision() : kRed;
  Abandon();
}

void TimingTap::Abandon() {
  if (!Bar) return;
  Bar->object().Hide();
  Bar->object().Destroy();
  Bar = nullptr;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): `mode` runs it.
Sequence TimingTap::PressWindow(GameComponent& mode, bool frozen) {
  isPlayerPressedBar = false;
  float timer = 0;
  if (frozen) SetBarTime(mode.clock(), 0);
  const Pointer& pointer = mode.world().Shared<Input>().pointer();
  while (true) {
    // A tap doesn't end the window, it only puts time back to normal: after a tap at 0.1 the
    // stopped arrow stays for about another 0.15 seconds. In frozen time the timer stands still
    // until the tap.
    if (timer >= kWindowSeconds) {
      BarPressed = true;
      mode.clock().RestoreNormalTime();
      co_return;
    }
    timer += mode.clock().delta();
    const bool paused = !Bar || Bar->GamePaused();
    if (pointer.pressed && !isPlayerPressedBar && !paused && !mode.level().IsMouseOverUI()) {
      mode.clock().RestoreNormalTime();
      isPlayerPressedBar = true;
      Bar->Pressed();
    }
    co_await NextFrame();
  }
}

}  // namespace rimguard
