#pragma once

#include "engine/scene/template.h"
#include "game/opponents/dunking_opponent.h"

namespace rimguard {

// The boss with health: after his companions he starts one very slow dunk, and each swipe that
// carries the player into him costs him a point of health. He falls at none; if he still has
// some when he reaches the rim, the level is lost.
class BossControllerv1 final : public DunkingOpponent {
 public:
  Template<Object> hitEffect;
  // Above his head; the fill is scaled along x from its left end.
  Ref<Object> healthBar;
  Ref<Object> healthFill;

  int health = 0;

 private:
  void OnStart() override;
  Sequence TakeTurn() override;
  float ballScale() const override { return kBallScale; }
  void OnTouchedAfterCommit(PlayerController& player, const Contact& contact) override;
  void KnockBack(PlayerController& player, Vec3 direction);
  void ShowHit(Vec3 where);
  void Defeat(PlayerController& player, Vec3 direction);
  Sequence DelayedLevelFinish();

  static constexpr float kBallScale = 4;
  float fullFill_ = 1;
};

}  // namespace rimguard
