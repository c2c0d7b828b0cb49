#pragma once

#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/common/character_rig.h"
#include "game/common/game_component.h"

namespace rimguard {

class BallController;

// The constraints of the player's hips.
namespace stance {

inline constexpr int kUpright = freeze::kPositionZ | freeze::kRotation;
// He can only leap straight up, as in the tutorial.
inline constexpr int kOnTheSpot = kUpright | freeze::kPositionX;
// He can turn head over heels in the plane of play.
inline constexpr int kTumbling = freeze::kPositionZ | freeze::kRotationY | freeze::kRotationZ;

}  // namespace stance

// The defender: an active ragdoll that a swipe throws into the air.
class PlayerController final : public GameComponent {
 public:
  static constexpr float kFeverGrowth = 1.5F;

  // The player whose limb was touched, or null.
  static PlayerController* TouchedIn(const Contact& contact);

  Ref<CharacterRig> rig;
  // What the camera follows; it is kept at the hips.
  Ref<Object> CameraFollow;
  Template<Object> feverParticle;
  // The shot level's rack of balls beside him, and how he moves while he shoots them.
  Ref<Object> ballHolder;
  AnimatorGraphPtr inGameShooterAnimator;

  bool isJump = false;
  // He is reaching for a ball.
  bool isBlocking = false;
  // He was knocked off balance, and gets up when he lands.
  bool isHit = false;
  bool isFever = false;
  // A scripted dunk has him.
  bool isDunking = false;
  // Shot level: a shot of his is on its way, and the ball he holds now.
  bool isShooting = false;
  Ref<BallController> ballInHand;

  Vec3 hipsPosition() const { return rig->hips->object().position(); }

  // `direction` is a unit vector in the plane of play.
  void Jump(Vec2 direction);
  void CollidedWithGround();
  // Knocks him off balance; `hipsConstraints` is one of the stances.
  void Tumble(int hipsConstraints = stance::kTumbling);
  void BlockAnimation(BallController& nearBall);
  void Blocked(Vec3 blockPosition);
  // Back to the start, after a foul.
  void Reset();
  // Plays the win animation of the level just won.
  void LevelCompleted();
  void ActivateFeverMode();

  // Shot level. He shoots by the swipe's angle.
  void Shoot(Vec2 direction);
  // Takes the next ball from the rack, or ends the level when there is none.
  void GetBall();

  void WearSavedOutfit();
  // A code outside its category is ignored.
  void ChangeShoes(int selection);
  void ChangeHat(int selection);
  void ChangeSleeve(int selection);
  void ChangeBag(int selection);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  bool PayForJump();
  void GetUp();
  void TurnUpright(int hipsConstraints);
  void GetUpIfStuck();
  Sequence TrackBall();
  void StopTracking();
  void OfferFeverMode();
  void GrowOnTheSpot();
  void TakeShotRack();
  Sequence InGameShooting(Ref<BallController> ball, int band);
  // Sends the ball on its way, to bounce on from where the arc ends if it must.
  static void Launch(const Ref<BallController>& ball, Vec3 target, float arcHeight, Vec3 bounce);
  Sequence FinishShotLevel();

  std::vector<Ref<BallController>> balls_;

  Pose start_;
  Ref<BallController> ball_;
  SequenceHandle tracking_;
  Tween righting_;
  Ref<Object> feverParticleObject_;
  float secondsAtRest_ = 0;
};

}  // namespace rimguard
