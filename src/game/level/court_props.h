#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/common/game_component.h"

// The parts of the court that react to the player's body.
namespace rimguard {

class PlayerController;

// Tells the player that he has landed.
class GroundController final : public Component {
 public:
  Template<Object> landingDust;

  void OnCollisionEnter(const Contact& contact) override;
};

// Holds up a player who comes down on the rim, and nudges him back toward the court.
class RimController final : public GameComponent {
 public:
  void OnCollisionEnter(const Contact& contact) override;
  void OnCollisionStay(const Contact& contact) override;
  void OnCollisionExit(const Contact& contact) override;

 private:
  bool Holds(const PlayerController& player) const;
};

// An unseen wall that flashes when the player hits it.
class WallController final : public GameComponent {
 public:
  Ref<MeshRenderer> meshRenderer;
  float collisionOpacity = 0.5F;

  void OnCollisionEnter(const Contact& contact) override;

 private:
  Tween fading_;
};

}  // namespace rimguard
