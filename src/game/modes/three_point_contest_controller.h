#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "game/modes/rewarded_shooter_controller.h"

namespace rimguard {

// The three-point contest: a rack of balls at each of five spots, a tap of the bar a shot, the last
// ball of every rack the money ball, worth two. A round is won when the baskets reach its
// threshold; the four rounds cycle. A tuned mode freezes time while the bar waits and runs a clock.
class ThreePointContestController final : public RackShooter {
 public:
  static constexpr int kSpots = 5;
  static constexpr int kRounds = 4;

  // Filled in by the scene.
  Template<BarController> shootingBar;
  // The hub's: its round's loss, and the pause and the settings, which hold the clock.
  Ref<Object> threePointContestGameOverPanel;
  Ref<Object> pausePanel;
  Ref<Object> settingsPanel;

  std::array<Ref<BallRack>, kSpots> balls;
  Tween movementTween;

  static std::string_view RoundName(int round);
  int threshold() const;

 private:
  void OnEnable() override;

  void SetUp();
  void SetUpRacks();
  Sequence StartPlaying();
  void CountShot(bool made, const Shot& shot) override;
  Sequence RunToSpot(int spot);
  void IncreaseBasketCount(int count);
  Sequence ShowBasketCount();
  Sequence ShotTimer(float seconds);
  void TimeUp();
  Sequence ThreePointContestLevelCompleted();
  Sequence ThreePointContestLevelGameOver();
  bool clockRuns() const;
  Text& counterText(int child) const;

  bool setUp_ = false;
};

}  // namespace rimguard
