#pragma once

namespace rimguard {

// Something the whole world shares that has work to do each frame: physics, input, animation.
// The calls are listed in the order of a frame; within one, systems go in order of installation.
class System {
 public:
  virtual ~System() = default;

  // First in a frame, before the clock advances, so that a press that pauses or slows the game
  // holds for this frame's steps. What it sets off reads the clock as the last frame left it.
  virtual void BeginFrame() {}
  // After the components' OnPhysicsStep and the tweens that follow the physics step.
  virtual void Step(float /*seconds*/) {}
  // After the frame's physics steps, of which there may be none.
  virtual void AfterSteps() {}
  // After OnUpdate, tweens and sequences.
  virtual void Animate() {}
  // After OnLateUpdate. Also runs once after a scene load, ahead of its first picture.
  virtual void BeforeDrawing() {}
};

}  // namespace rimguard
