#pragma once

#include "engine/scene/template.h"
#include "game/common/game_component.h"

namespace rimguard {

class BallController;

// The machine that plays the ball-machine level: it feeds the balls of its rack into its mouth and
// launches one at the hoop every 3 s, until it has launched its count. It cannot be fouled.
class BallMachineController final : public GameComponent {
 public:
  Template<BallController> ball;
  // Where a ball leaves the mouth, where the rack's balls roll in, the rack, and where a new ball
  // is pushed before it flies.
  Ref<Object> launchPoint;
  Ref<Object> intake;
  Ref<Object> balls;
  Ref<Object> pushPoint;

  int counter = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Sequence HandleShoot();
  void FeedFrontBall();
  void Launch();
  void SetBallRotation(Object& launched) const;
  void ScheduleLevelFinish();

  bool shoot_ = false;
  bool levelFinished_ = false;
};

}  // namespace rimguard
