#pragma once

#include <array>

#include "game/common/game_component.h"

namespace rimguard {

class Camera;
class LineRenderer;
class ParticleSystem;

// One of a pair: the player who enters it comes out of the other, once.
class PortalController final : public GameComponent {
 public:
  Ref<PortalController> otherPortal;
  Ref<ParticleSystem> sparkle;
  bool isTransport = false;

  void OnTriggerEnter(const Contact& contact) override;

 private:
  // A player who has just come out of it is not sent straight back.
  void Receive();

  bool arriving_ = false;
};

// For trying camera poses: the keys 1, 2 and 3 choose among three cameras.
class SwitchCamera final : public Component {
 public:
  std::array<Ref<Camera>, 3> cameras;

 private:
  void OnStart() override { Choose(0); }
  void OnUpdate() override;
  void Choose(std::size_t which);
};

// For trying swipes: draws a straight line from where the finger went down to where it is, and
// leaves the last one in place.
class LineDrawer final : public Component {
 public:
  Ref<LineRenderer> lineRenderer;

 private:
  void OnUpdate() override;

  Vec2 startMousePos_{0};
};

}  // namespace rimguard
