#pragma once

#include <string>

#include "engine/render/camera.h"
#include "game/common/character_rig.h"
#include "game/common/game_component.h"
#include "game/modes/dunk_props.h"

namespace rimguard {

class BallController;
struct DunkMove;

// The offer's miniature of a dunk move: a small court with the player, a defender or the move's
// props and a ball, which plays the move over and over until it is destroyed.
class DunkAnimation final : public GameComponent {
 public:
  // Filled in by the scene.
  Ref<CharacterRig> player;
  Ref<CharacterRig> opponent;
  Ref<BallController> ball;
  Ref<Object> opponentGroup;
  Ref<DunkCar> Car;
  Ref<SeeSawProp> SeeSaw;
  Ref<Critter> BovandirObject;
  // Draws the miniature for the panel.
  Ref<Camera> camera;

  // Written by the panel before the first frame.
  std::string DunkSelection;

 private:
  void OnStart() override;
  void OnDestroy() override;

  Sequence PlayAnimation();
  Sequence RunAndTakeOff();
  Sequence OffTheBackboard();
  Sequence BovandirJump();
  Sequence OverTheCar();
  Sequence Dunk();
  void Reset();
  void BallToHand();
  void OpponentLeaps();
  void OpponentGoesLimp();
  Animator& animator() const { return *player->animator; }
  const DunkMove& move() const;
  // The move's flight from the take-off to the rim.
  Tween Leap(Object& root) const;

  // Of the dunk level's moves.
  int number_ = 0;
  Ref<Object> rightHand_;
  Pose playerPose_;
  Pose opponentPose_;
  Pose animalPose_;
  Pose ballPose_;
  Vec3 ballScale_{1};
  Tween movementTween_;
  Tween opponentTween_;
};

}  // namespace rimguard
