#pragma once

#include <string>
#include <vector>

#include "game/modes/rack_shooter.h"

namespace rimguard {

// From one ball of a stand's rack to the next, in the rack's space.
inline constexpr Vec3 kRackBallStep{0, 0.2F, 1.5F};

// A shot of a shooting mode from the player's hand: a make drops through the net of the far hoop
// and throws `gems`, a miss comes off the rim.
Sequence RewardedShooting(GameComponent& mode, Ref<BallController> shot, SpotKind kind,
                          bool isBasket, int gems);

// The shot challenge: the player shoots a rack of balls from one spot, a tap of the bar each, and
// every make pays bonus gems. It waits, disabled, on the player; the hub names the spot in
// `selection` and enables it.
class RewardedShooterController final : public RackShooter {
 public:
  // Filled in by the scene.
  Template<BarController> dunkingBar;
  Template<Object> gemTemplate;
  Template<Object> additionText;

  std::string selection;
  Ref<BallRack> ballStand;

  void InstantiateGems(int count, Vec3 from);
  // Stands a rack beside the player as he stands now, behind his right hand.
  BallRack& PlaceStand(const Template<BallRack>& stand) const;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void SetUp();
  void PlaceOnSpot();
  Sequence StartPlaying();
  void CountShot(bool made, const Shot& shot) override;
  Sequence ShotLevelEnded(bool won);

  bool setUp_ = false;
};

}  // namespace rimguard
