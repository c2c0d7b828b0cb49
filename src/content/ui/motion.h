#pragma once

#include "engine/scene/component.h"

// The interface's own liveliness. It runs in real time, so that a paused game does not freeze it.
namespace rimguard {

// Plays each time its node is shown. It owns the node's opacity and scale until it ends.
class Entrance final : public Component {
 public:
  float delay = 0;
  // 1 for a plain fade.
  float fromScale = 0.6F;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void Apply();

  float elapsed_ = 0;
};

// Swings its node about the pose it was built in, for as long as it is shown.
class IdleMotion final : public Component {
 public:
  float period = 1.2F;
  // The amplitudes: a fraction of its size, canvas units and degrees.
  float swell = 0;
  float bob = 0;
  float rock = 0;
  // Degrees a second.
  float spin = 0;

 private:
  void OnUpdate() override;

  float elapsed_ = 0;
  float lastWave_ = 0;
};

}  // namespace rimguard
