#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/common/game_component.h"

namespace rimguard {

class BallController;
class PasserController;
class PlayerController;

// The ring in the air of the dunk level. It shrinks while it waits; a player who leaps into it
// is held there, caught by the pass and carried up to dunk. If it runs out, the pass is lost.
class DunkerTargetController final : public GameComponent {
 public:
  Ref<PasserController> passer;
  // Its frame, and the rim inside it that blinks in its last seconds. Both turn green and fade
  // when the player reaches it.
  Ref<MeshRenderer> frame;
  Ref<MeshRenderer> ring;
  // Shown over the first ring of the early levels.
  Ref<Object> hint;

  bool isPlayerHit = false;
  // Where the pass goes: a little in front of the ring.
  Vec3 ballPosition{0};

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;

  Sequence Countdown();
  void FadeAway();
  Sequence HoldAndDunk(Ref<PlayerController> player);
  static BallController* BallIn(const PlayerController& player);
  void LetDefendersFall(bool fall);

  Tween scaleTween_;
  Tween colorTween_;
  SequenceHandle counterSequence_;
  Vec3 firstScale_{1};
};

}  // namespace rimguard
