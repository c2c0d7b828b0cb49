#pragma once

#include "engine/render/camera.h"
#include "game/common/character_rig.h"
#include "game/common/game_component.h"

namespace rimguard {

class BallController;

// The shot offer's miniature: a player on a small court shoots at a hoop, over and over, until it
// is destroyed. It is the same for every spot.
class ShootAnimation final : public GameComponent {
 public:
  // Filled in by the scene.
  Ref<CharacterRig> player;
  Ref<BallController> ball;
  Ref<Camera> camera;

 private:
  void OnStart() override;

  Sequence PlayAnimation();
  void Reset();

  Ref<Object> leftHand_;
  Pose playerPose_;
  Pose ballPose_;
  Vec3 ballScale_{1};
  Tween movementTween_;
};

}  // namespace rimguard
