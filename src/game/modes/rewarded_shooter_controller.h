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

// From one ball of a stand's rack to the next, in the rack's space.
inline constexpr Vec3 kRackBallStep{0, 0.2F, 1.5F};

// A shot of a shooting mode from the player's hand: a make drops through the net of the far hoop
// and throws `gems`, a miss comes off the rim.
Sequence RewardedShooting(GameComponent& mode, Ref<BallController> shot, SpotKind kind,
                          bool isBasket, int gems);

// The shot challenge: the player shoots a rack of balls from one spot, a tap of the bar each, and
// every make pays bonus gems. It waits, disabled, on the player; the hub names the spot in
// `selection` and enables it.
class RewardedShooterController final : public GameComponent {
 public:
  // Filled in by the scene.
  Template<BallController> ballTemplate;
  Template<BallRack> ballStandTemplate;
  Template<BarController> dunkingBar;
  AnimatorGraphSource shooterController;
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
  // Stands a rack beside the player as he stands now, behind his right hand.
  BallRack& PlaceStand(const Template<BallRack>& stand) const;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void SetUp();
  void PlaceOnSpot();
  Sequence StartPlaying();
  Sequence Shoot(const ShootingSpot* spot);
  Sequence ShotLevelEnded(bool won);
  Animator& animator() const;

  bool setUp_ = false;
};

}  // namespace rimguard
