#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/modes/bar_controller.h"
#include "game/modes/shooting_spots.h"

namespace rimguard {

class BallController;
class PlayerController;

// A stand with a rack of balls, taken from the front; the rest roll up one place.
class BallRack final : public Component {
 public:
  // The balls' parent.
  Ref<Object> rack;

  // Leaves the first ball only, then fills the rack up to `count` with copies of it. Returns the
  // balls, front first.
  std::vector<Ref<BallController>> Fill(int count, const Template<BallController>& ball);
  int count() const { return static_cast<int>(rack->children().size()); }
  void TakeFront();
};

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
