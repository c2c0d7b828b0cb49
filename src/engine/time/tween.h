#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/easing.h"

namespace rimguard {

class Object;
struct RunningTween;

// A running change of a value. It eases out-quad on game time unless told otherwise, and dies with
// its target. Harmless when empty or after the tween has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<RunningTween> tween) : tween_(tween) {}

  Tween Eased(Easing easing) const;
  Tween Linear() const { return Eased(ease::Linear); }
  Tween InRealTime() const;
  Tween OnPhysicsStep() const;
  Tween Delayed(float seconds) const;
  // Starts over for ever.
  Tween Looping() const;
  // Goes back and forth for ever.
  Tween Yoyo() const;
  // Not called when the tween is killed.
  Tween OnComplete(std::function<void()> action) const;

  void Kill() const;
  void SetPaused(bool paused) const;
  bool running() const;

 private:
  Ref<RunningTween> tween_;
};

// Calls `apply` with the eased fraction, 0 to 1, for as long as `target` lives.
Tween Animate(Object& target, float seconds, std::function<void(float)> apply);
// `value` must live as long as `owner`: a field of one of its components.
Tween AnimateValue(Object& owner, float& value, float to, float seconds);

// Each of these starts from where the object is now.
Tween MoveTo(Object& object, Vec3 position, float seconds);
Tween MoveX(Object& object, float x, float seconds);
Tween MoveY(Object& object, float y, float seconds);
Tween MoveLocalTo(Object& object, Vec3 position, float seconds);
Tween MoveLocalX(Object& object, float x, float seconds);
// An arc that rises `power` above the straight line at its middle.
Tween JumpTo(Object& object, Vec3 position, float power, float seconds);
Tween JumpLocalTo(Object& object, Vec3 position, float power, float seconds);
// The short way round.
Tween RotateTo(Object& object, Quat rotation, float seconds);
Tween RotateLocalTo(Object& object, Quat rotation, float seconds);
// About the object's own axes; may be a full turn or more.
Tween RotateBy(Object& object, Vec3 degrees, float seconds);
Tween ScaleTo(Object& object, Vec3 scale, float seconds);
Tween ScaleTo(Object& object, float scale, float seconds);

}  // namespace rimguard
