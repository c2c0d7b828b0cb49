#pragma once

#include <functional>
#include <vector>

#include "game/common/game_component.h"
#include "game/opponents/opponent.h"

namespace rimguard {

class TutorialController;

// The queue: it lines its children up, gives the front one his turn, moves the line up when he
// commits, puts everybody back after a foul, and ends the level when the line is empty.
class EnemiesController final : public GameComponent {
 public:
  static constexpr float kSpacing = 2;

  // Where the front opponent stands. The line grows away from the hoop.
  Vec3 firstSpot{0};
  // Where the first few stand instead, if the scene places them.
  std::vector<Vec3> fixedSpots;
  // The serial shooters' balls, of which the level keeps "serial_shot_level_ball_count" in all.
  Ref<Object> ballHolder;
  // The tutorial's lesson, for which time stops after each commit.
  Ref<TutorialController> tutorialGuide;
  // Those who have yet to commit, front first.
  std::vector<Ref<Opponent>> allEnemies;
  // Of the serial shooters, who are the first three of `allEnemies`, the one whose shot comes
  // next; 3 once none is left to shoot.
  std::size_t nextSerialShooter = 0;

  // The front opponent has committed.
  void RunOtherEnemies();
  void FoulHappened();
  void SecondChance();
  // The x of the next free spot in the side lane.
  float TakeShooterLocation();

 private:
  void OnStart() override;

  void LineUp();
  Sequence WaitForLevelStart();
  Sequence HandleTurn();
  void TrimBallHolder();
  Sequence SerialRotation();
  bool HolderHasBalls() const;
  static std::function<bool()> IdleOrGone(Ref<Opponent> shooter);
  float TakeTurnWait();
  Sequence Advance();
  Sequence RecoverFromFoul();
  void ForEachUncommitted(void (Opponent::*reset)());

  float shooterLocation_ = 0;
  // A foul is being handled.
  bool faul_ = false;
  // The next turn comes after the short wait.
  bool firstStart_ = true;
  SequenceHandle handlerSequence_;
  SequenceHandle advanceSequence_;
};

}  // namespace rimguard
