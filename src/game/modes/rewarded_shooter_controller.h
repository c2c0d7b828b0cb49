#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/modes/bar_controller.h"
#include "game/modes/shooting_spots.h"
#include "game/opponents/ball_rack.h"

namespace rimguard {

class BallController;
class PlayerController;

// The shot challenge: the player shoots a rack of balls from one spot, a tap of the bar each, and
// every make pays bonus gems. It waits, disabled, on the player; the hub names the spot in
// `selection` and enables it.
class RewardedShooterController final : public GameComponent {
 public:
  // Filled in by the scene.
  Template<BallController> ballTemplate;
  Template<BallRack> ballStandTemplate;
  Template<BarController> dunkingBar;
  AnimatorGraphPtr shooterController;
  Template<Object> gemTemplate;
  Template<Object> additionText;

  std::string selection;
  Ref<PlayerController> player;
  Ref<BallRack> ballStand;
  Ref<BallController> ball;
  int totalBalls = 0;
  int totalBaskets = 0;
  bool isShooting = false;
  TimingTap tap;
  SequenceHandle shooterAnimation;

  void InstantiateGems(int count, Vec3 from);

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void SetUp();
  void PlaceOnSpot();
  Sequence StartPlaying();
  Sequence Shoot(const ShootingSpot* spot);
  Sequence Fly(Ref<BallController> shot, bool isBasket, int gems, SpotKind kind);
  Sequence ShotLevelEnded(bool won);
  Animator& animator() const;

  bool setUp_ = false;
};

}  // namespace rimguard
