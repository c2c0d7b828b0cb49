#pragma once

#include "engine/scene/template.h"
#include "game/common/character_rig.h"
#include "game/common/game_component.h"

namespace rimguard {

class BallController;

// The Halloween level's thrower: once the level starts his animation throws ball after ball at
// the hoop, and when he has none left the level is over. His clip calls Play at each release and
// GetNewBall when he reaches for the next.
class HalloweenShooterController : public GameComponent {
 public:
  Ref<CharacterRig> rig;
  // In his hand; the first is placed there by the scene.
  Ref<BallController> ball;
  Template<BallController> ballSample;
  // Balls still to take after the first.
  int repetitionCount = 0;

  void Play();
  void GetNewBall();

 protected:
  void OnStart() override;
  // Sets his clip going once the level starts.
  virtual Sequence StartPlaying();
  virtual float ArcHeight() { return kArcHeight; }
  virtual Sequence LevelFinish();

  static constexpr float kArcHeight = 3;

 private:
  void Shoot(BallController& thrown);
};

// His twin, who throws 30 balls on arcs of his own choosing from the moment he appears.
class YemekFirlatma final : public HalloweenShooterController {
 private:
  Sequence StartPlaying() override;
  float ArcHeight() override;
  Sequence LevelFinish() override;
};

}  // namespace rimguard
