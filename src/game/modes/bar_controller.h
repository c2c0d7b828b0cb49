#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/modes/bar_grades.h"

namespace rimguard {

// The game's time while a bar waits for its tap: everything but the arrow slows to a crawl.
inline constexpr float kSlowMotion = 0.025F;

// Sets the time scale, and a physics step that shrinks with it. A scale of 0 stops both.
void SetBarTime(Clock& clock, float scale);
// The pause panel, or the settings opened from it, hold the game's time at 0.
bool PausedByThePlayer(const ButtonHandler& hub);

// The bonus modes' one-tap test of skill: an arrow swings over coloured zones, a tap stops it, and
// the zone it stopped in is the grade, 0 the best to 3 a miss. A mode makes one for each tap and
// destroys it after grading. The contests make it harder round by round.
class BarController final : public GameComponent {
 public:
  Ref<Object> arrow;
  // The bar's zones, each of one grade's colour.
  std::array<Ref<MeshRenderer>, kGradeCount> zones;
  // The zones' shapes, by bar shape and then by grade.
  std::array<std::array<MeshPtr, kGradeCount>, kBarShapeCount> shapes;

  // Degrees a second, from the difficulty.
  float speed = 90;
  Tween tween;
  bool isPressed = false;
  // The swing runs, as far as the pausing knows.
  bool isPlaying = false;
  int difficulty = 0;

  // Stops the arrow where it is.
  void Pressed();
  // The grade of the arrow as it stands.
  int Decision() const;

  // The game is paused, so the bar waits and takes no tap.
  bool GamePaused() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  int ReadDifficulty() const;
  // What the running mode slows time to.
  float WaitingTimeScale() const;
};

// One tap of the bar, as every mode takes it. The bar waits at most a quarter of a second of slowed
// time (ten real seconds), or in frozen time until the tap; no tap is a miss.
class TimingTap {
 public:
  struct Placing {
    Pose localPose;
    float localScale = 1;
    // Turned to this yaw in the world, rather than by `localPose`.
    std::optional<float> worldYaw;
    // Time stands still until the tap.
    bool frozen = false;
  };

  // The press window is over.
  bool BarPressed = false;
  // A tap was taken in it.
  bool isPlayerPressedBar = false;
  Ref<BarController> Bar;
  int decision = kRed;

  // Slows time, opens a bar under `parent`, waits for the tap and grades it into `decision`.
  Sequence Take(GameComponent& mode, Template<BarController> barTemplate, Object& parent,
                Placing placing);
  // Closes the bar early, as the clock of a contest does.
  void Abandon();

 private:
  Sequence PressWindow(GameComponent& mode, bool frozen);
};

}  // namespace rimguard
