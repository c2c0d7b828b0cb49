#pragma once

#include <string>

#include "engine/animation/animator_graph.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/modes/bar_controller.h"
#include "game/modes/dunk_moves.h"
#include "game/modes/dunk_props.h"

namespace rimguard {

class BallController;
class PlayerController;

// The player's scripted dunk of one move, judged by three taps of the timing bar: in the run-up, at
// the take-off and for the dunk itself. A miss ends it in a fall. The dunk level and the dunk
// contest each perform it, and differ in what a tap earns and in how the run ends.
class DunkPerformer : public GameComponent {
 public:
  // Filled in by the scene.
  Template<BallController> ballTemplate;
  Template<BarController> dunkingBar;
  AnimatorGraphPtr dunkerController;
  Template<CharacterRig> BlockerTemplate;
  Template<DunkCar> OverTheCarTemplate;
  Template<Critter> BovandirTemplate;
  Template<SeeSawProp> SeeSawTemplate;
  Template<CharacterRig> GroundPasser;

  // The run.
  Ref<PlayerController> player;
  Ref<Object> playerHand;
  Ref<BallController> ball;
  Ref<CharacterRig> Blocker;
  Ref<DunkCar> Car;
  Ref<CharacterRig> Passer;
  Ref<Critter> BovandirObject;
  Ref<SeeSawProp> SeeSaw;
  SequenceHandle dunkerAnimation;
  Tween movementTween;
  Tween rotationTween;
  Tween blockerTween;
  TimingTap tap;
  std::string DunkSelection;

 protected:
  // The move, from `DunkSelection` or the contest's number.
  virtual const DunkMove& ChosenMove() const = 0;
  virtual bool IsContest() const = 0;
  virtual BonusMode Mode() const = 0;
  // The moves of the contest's own run-up and take-off, which the dunk level plays as the first.
  virtual void OnRunUpBegins() {}
  // A tap graded 0 to 2.
  virtual void OnGoodTap(int grade) = 0;
  // After the ball is in: the success routine.
  virtual Sequence Completed() = 0;
  // After a miss: the failure routine.
  virtual Sequence GameOver() = 0;
  // Everyone on the court who reacts to a fall.
  virtual void OnFall() {}
  // The ball has gone in.
  virtual void OnSlam() {}
  // What the mode adds to the court, once the player is in place.
  virtual void SetUpStage() {}

  void OnEnable() override;
  const DunkMove& move() const { return ChosenMove(); }
  Animator& animator() const;
  // "Win" and the number of the level's win animation.
  std::string WinTrigger() const;

 private:
  void SetUp();
  void SetUpProps();
  void SetBallToPlayerHand();
  void CatchBall();

  Sequence StartPlaying();
  Sequence Jumping();
  Sequence TakeOff();
  Sequence WaitForFinalTap();
  Sequence Dunking();
  void HangOnRim();
  Sequence RotateSeeSaw();
  Sequence TakeTap();
  void Graded(int grade);
  void HandleFirstJumpAfter();

  void MissRunUp();
  void MissTakeOff();
  void MissFinal();
  void Fail();
  void GameOverHandler();
  void Celebrate(CharacterRig& rival) const;
  void GoLimp(CharacterRig& rival) const;
  void StopMoves();

  bool setUp_ = false;
};

}  // namespace rimguard
