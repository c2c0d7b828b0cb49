#pragma once

#include <functional>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"

namespace rimguard {

class BlockerController;
class PlayerController;

// A basketball. In a hand it is a kinematic trigger, in flight it follows a scripted arc, and only
// after a block, a miss or the arc's end does the physics take it over.
class BallController final : public GameComponent {
 public:
  enum class Kind { kSkinned, kStandartBall, kMoneyBall };

  static constexpr float kWorldScale = 3;
  // In a hand bone's space.
  static constexpr Vec3 kInPalm{-0.04F, 0.1F, 0.198F};
  static constexpr Vec3 kInLeftPalm{0.0576F, 0.05055F, 0.20137F};
  static constexpr float kShotArcHeight = 3;

  Ref<RigidBody> rb;
  Ref<Collider> sphereCollider;
  // Shows the skin of that code, or the contest ball that `kind` asks for.
  std::function<void(Kind kind, int code)> dress;
  Template<Object> blockBallEffect;
  Kind kind = Kind::kSkinned;

  // Whoever owns it.
  Ref<Object> ballHander;
  // It is on its way to the hoop, in the air or in a dunker's hand.
  bool isShooting = false;
  bool isBlocked = false;
  bool isScore = false;
  // Shot level: the player's shot is one that drops in.
  bool willScoreInShootLevel = false;
  Tween shooting;

  bool canBeBlocked() const { return isShooting && !isBlocked && !isScore; }

  void ChangeBalls(int selection);
  int SkinOfANewBall() const;
  // The code of the skin it wears.
  int skin() const { return skin_; }

  // Takes it into a hand, whatever it was doing.
  void HoldIn(Object& hand, Vec3 localPosition = kInPalm, float worldScale = kWorldScale);
  // Lets go of it, solid, for the physics to move.
  void Drop();
  // Ends its flight and drops it, blocked.
  void Deflect(Vec3 force);

  // An opponent's shot: it leaves the hand after the wind-up, when `onRelease` is called.
  void Shooting(std::function<void()> onRelease, float arcHeight = kShotArcHeight);
  // Flies to the hoop at once, and scores unless it is blocked.
  void ThrowAtHoop(float arcHeight);
  void StopShooting();
  // A high pass toward `target`. Once it is due, `catcher` names the hand that takes it, or none
  // and it drops. A block ends the pass.
  void Passing(Vec3 target, std::function<Object*()> catcher);

  void StartFeverModeBlockEffect();

  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

 private:
  // The level's row; a ball outside a level, on the flick-shot court, plays as in a normal one.
  const LevelDescription& levelType() const;
  void OnStart() override;
  void OnUpdate() override;

  Sequence WindUpAndShoot(std::function<void()> onRelease, float arcHeight);
  Sequence Pass(Vec3 target, std::function<Object*()> catcher);
  bool BlockedByDefender(const Contact& contact);
  void BlockedBy(BlockerController& blocker);
  Sequence FlyToHoop(float arcHeight);
  void NoticePlayer();
  void NoticeDefenders();
  void BlockShot(PlayerController& player, const Object& limb);
  void BlockDunk(PlayerController& player, const Object& limb);
  Vec3 AwayFrom(const Object& limb) const;
  // In Euler degrees, for a skin that its holder turns.
  std::optional<Vec3> TurnInHand() const;

  SequenceHandle shot_;
  Tween spin_;
  int skin_ = 0;
  bool skinChosen_ = false;
};

}  // namespace rimguard
