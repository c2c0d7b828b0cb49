#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/level/ball_controller.h"
#include "game/modes/bar_controller.h"
#include "game/modes/shooting_spots.h"
#include "game/opponents/ball_rack.h"

namespace rimguard {

class PlayerController;

// What the shot challenge and the three-point contest share: a player beside a rack who takes its
// front ball, turns to the far hoop and shoots it on a tap of a timing bar.
class RackShooter : public GameComponent {
 public:
  // Filled in by the scene.
  Template<BallController> ballTemplate;
  Template<BallRack> ballStandTemplate;
  AnimatorGraphSource shooterController;

  Ref<PlayerController> player;
  Ref<BallController> ball;
  int totalBalls = 0;
  int totalBaskets = 0;
  bool isShooting = false;
  TimingTap tap;
  SequenceHandle shooterAnimation;

  // The beats of one shot, in scaled seconds, each named for what it waits for.
  struct ShotWaits {
    // From the turn towards the rack until his hand reaches its front ball.
    float reachRack;
    // From taking the ball until he faces the hoop with it.
    float turnBack;
    // From the start of the shot clip until the bar asks for the tap.
    float windUp;
    // From the release until the shot clip ends.
    float followThrough;
    // From the end of the clip until he may turn for the next ball.
    float settle;
  };

  // What differs from one shot to the next.
  struct Shot {
    // The rack whose front ball he takes; none takes nothing from a rack.
    Ref<BallRack> rack;
    SpotKind kind = SpotKind::kThreePoint;
    Template<BarController> bar;
    // Time stands still while the bar waits.
    bool frozen = false;
    // A ball of this kind, in the skin the player wears; else the template's ball as it is.
    std::optional<BallController::Kind> ballKind;
  };

 protected:
  // He turns to the rack and takes its front ball, turns back and shoots it.
  Sequence Shoot(ShotWaits waits, Shot shot);
  // Hears whether a shot went in, as its flight begins.
  virtual void CountShot(bool made, const Shot& shot) = 0;
  Animator& animator() const;
};

}  // namespace rimguard
