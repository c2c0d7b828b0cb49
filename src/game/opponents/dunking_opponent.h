#pragma once

#include "game/level/player_controller.h"
#include "game/opponents/opponent.h"

namespace rimguard {

// What the dunking kinds share: once he is in the air, touching him or his ball is a block.
class DunkingOpponent : public Opponent {
 public:
  // The limp reaction, which ends his turn.
  virtual void DunkerBlocked();
  void OnDunkBlocked(Vec3 direction) override;

 protected:
  // The take-off line of the common run-up.
  static constexpr float kTakeOffX = 8;

  void OnTouchedAfterCommit(PlayerController& player, const Contact& contact) override;
  // How a player who touches him after the take-off tumbles.
  virtual int TouchedStance() const;
  // A player in the fever form who knocks the ball away with his body sets off a burst on it.
  virtual bool BurstsOnFeverBlock() const { return true; }
  // The block by body contact. `direction` points from the player to him.
  void BlockByBody(PlayerController& player, Vec3 direction);
  // Puts the ball through the hoop, and falls.
  Sequence SlamBall();

  // The common run-up and leap to the rim: where he takes off is the commit point.
  struct Leap {
    float runSeconds = 1;
    Vec3 belowRim{12.85F, 3.59F, 0.2F};
    float jumpPower = 2.5F;
    float flightSeconds = 1.7F;
  };
  // Runs, leaps and slams the ball.
  Sequence RunAndDunk(Leap leap);

 private:
  // Despite its name it throws the blocked opponent, away from the player.
  Sequence FlingPlayer(Vec3 direction);
};

}  // namespace rimguard
