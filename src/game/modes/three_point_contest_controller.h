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
class ThreePointContestController final : public GameComponent {
 public:
  static constexpr int kSpots = 5;
  static constexpr int kRounds = 4;

  // Filled in by the scene.
  Template<BallController> ballTemplate;
  Template<BallRack> ballStandTemplate;
  Template<BarController> shootingBar;
  AnimatorGraphPtr shooterController;

  Ref<PlayerController> player;
  std::array<Ref<BallRack>, kSpots> balls;
  Ref<BallController> ball;
  int totalBalls = 0;
  int totalBaskets = 0;
  bool isShooting = false;
  TimingTap tap;
  SequenceHandle shooterAnimation;
  Tween movementTween;

  static std::string_view RoundName(int round);
  int threshold() const;

 private:
  void OnEnable() override;

  void SetUp();
  void SetUpRacks();
  Sequence StartPlaying();
  Sequence Shoot(Ref<BallRack> rack, bool moneyBall);
  Sequence RunToSpot(int spot);
  void IncreaseBasketCount(int count);
  Sequence ShowBasketCount();
  Sequence ShotTimer(float seconds);
  void TimeUp();
  Sequence ThreePointContestLevelCompleted();
  Sequence ThreePointContestLevelGameOver();
  Animator& animator() const;
  bool clockRuns() const;
  Text& counterText(int child) const;

  bool setUp_ = false;
};

}  // namespace rimguard
