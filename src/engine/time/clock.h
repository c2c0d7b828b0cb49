#pragma once

#include <cstdint>

namespace rimguard {

// Frame time, game time and the physics step, all in seconds.
class Clock {
 public:
  static constexpr float kNormalPhysicsStep = 0.02F;
  // A longer frame is capped, not caught up.
  static constexpr double kLongestFrame = 0.1;

  // Game seconds per real second. Takes effect from the next frame.
  float scale = 1;

  float physicsStep() const { return physicsStep_; }
  // A step of 0 means no stepping.
  void SetPhysicsStep(float seconds) { physicsStep_ = seconds; }
  // The real seconds at which a frame is capped.
  double longestFrame() const { return longestFrame_; }
  void SetLongestFrame(double seconds) { longestFrame_ = seconds; }
  // The scale, the physics step and the cap of a frame as they first were.
  void RestoreNormalTime();

  std::int64_t frame() const { return frame_; }
  double now() const { return now_; }
  double realNow() const { return realNow_; }
  float delta() const { return delta_; }
  float realDelta() const { return realDelta_; }

  // How far this frame lies between the last physics step and the next, from 0 to 1.
  float stepFraction() const { return static_cast<float>(stepsOwed_); }

  void BeginFrame(double realSeconds);
  // True while this frame still owes a physics step, which it then counts as taken.
  bool TakeStep();

 private:
  float physicsStep_ = kNormalPhysicsStep;
  double longestFrame_ = kLongestFrame;
  std::int64_t frame_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  // Kept in steps, not seconds, so that changing the step causes no burst of them.
  double stepsOwed_ = 0;
};

// Absorbs rounding, so that a wait of a whole number of frames takes exactly that many.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace rimguard
