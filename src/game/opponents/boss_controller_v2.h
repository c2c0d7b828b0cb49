#pragma once

#include "engine/scene/template.h"
#include "game/opponents/dunking_opponent.h"

namespace rimguard {

class BallRack;

// The ball-stand boss: he shoots the stand's balls at the hoop one after another from his left
// hand, then runs in with the last one and dunks it. Blocking that dunk beats him.
class BossControllerv2 final : public DunkingOpponent {
 public:
  Template<BallController> ballTemplate;
  Ref<BallRack> balls;

  int totalBalls = 1;
  // Shots still to come before the dunk.
  int remainingBalls = 0;

  void DunkerBlocked() override;
  void ResetPosition() override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Sequence TakeTurn() override;
  Sequence ShootOne();
  Sequence TakeDunkBall();
  Sequence BossDunking();
  void TakeBall(Object& hand, Vec3 inHand);
  void OnFouled(PlayerController& player) override;
  Sequence DelayedLevelFinish();

  bool heartFinished_ = false;
};

}  // namespace rimguard
