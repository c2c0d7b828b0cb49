#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/common/character_rig.h"
#include "game/common/game_component.h"

namespace rimguard {

class BallController;
class BallRack;
class DunkerTargetController;

// The teammate at the side of the court who throws the balls: to each alley-oop dunker as he
// runs in, and in the dunk level to the player in the ring, from a rack beside him.
class PasserController final : public GameComponent {
 public:
  Ref<CharacterRig> rig;
  Template<BallController> ballObject;
  Template<BallRack> ballStandTemplate;
  Template<DunkerTargetController> JumpHereTarget;
  // He only stands by.
  bool isBonusLevel = false;

  // The ball in his hand.
  Ref<BallController> ball;
  int JumpLevelRemainingBalls = 0;
  Ref<DunkerTargetController> target;

  // An alley-oop dunker calls for the ball.
  void Pass(Vec3 targetPosition);
  // The ring sends the ball to `targetPosition`, to the player if he is in it.
  void PassBallDunkLevel(Vec3 targetPosition);

 private:
  void OnStart() override;

  bool RunsTheDunkLevel() const;
  Sequence PassBall(Vec3 targetPosition);
  void Throw(Vec3 targetPosition, Ref<Object> playerHand);
  void StopDefenders();
  BallController& TakeNewBall(Vec3 inHand);
  void SetBallForEnemy();

  // The dunk level's rack.
  void BuildRack();
  void SpawnTarget(Vec2 lowCorner, Vec2 highCorner);
  Sequence ThrowNextOrFinish();
  Sequence GetBallFromRack();

  Ref<BallRack> rack_;
};

}  // namespace rimguard
