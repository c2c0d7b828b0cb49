/*
 * Builds tweens out of callbacks that take an eased fraction. The move, jump, rotate and scale
 * functions read the starting value when they are called, capture it, and hand the callback to
 * Animate, which registers it with the player of the target's world. The Tween that comes back is
 * a handle on that running entry: its setters change the entry in place and return a copy of the
 * handle, so calls can be chained.
 */
#include "engine/time/tween.h"

#include "engine/scene/world.h"
#include "engine/time/tween_player.h"

namespace rimguard {
namespace {

Vec3 OnArc(Vec3 from, Vec3 to, float power, float t) {
  return glm::mix(from, to, t) + kUp * (4 * power * t * (1 - t));
}

Vec3 WithAxis(Vec3 v, int axis, float value) {
  v[axis] = value;
  return v;
}

Tween MoveAxis(Object& object, int axis, float to, float seconds) {
  // The other two axes are read afresh on each call, so tweens on different axes can run side by
  // side without undoing each other.
  return Animate(object, seconds, [&object, axis, from = object.position()[axis], to](float t) {
    object.SetPosition(WithAxis(object.position(), axis, glm::mix(from, to, t)));
  });
}

}  // namespace

Tween Tween::Eased(Easing easing) const {
  if (tween_) tween_->easing = easing;
  return *this;
}

Tween Tween::InRealTime() const {
  if (tween_) tween_->timing = RunningTween::Timing::kRealTime;
  return *this;
}

Tween Tween::OnPhysicsStep() const {
  if (tween_) tween_->timing = RunningTween::Timing::kPhysicsStep;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  // Advance applies nothing while the elapsed time is negative, so 0.5 here means half a second of
  // waiting. On a tween under way this also starts it over.
  if (tween_) tween_->elapsed = -seconds;
  return *this;
}

Tween Tween::Looping() const {
  if (tween_) tween_->repeat = RunningTween::Repeat::kLoop;
  return *this;
}

// Shares its field with Looping, so the later call wins. With either, a tween of positive duration
// does not complete by itself, and its OnComplete action does not run.
Tween Tween::Yoyo() const {
  if (tween_) tween_->repeat = RunningTween::Repeat::kYoyo;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (tween_) tween_->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  // Only marks the entry; the player erases it at the end of a frame pass. A callback can thus
  // kill its own tween without destroying the function that is running.
  if (tween_) tween_->killed = true;
}

void Tween::SetPaused(bool paused) const {
  if (tween_) tween_->paused = paused;
}

bool Tween::running() const { return tween_ && !tween_->ended(); }

Tween Animate(Object& target, float seconds, std::function<void(float)> apply) {
  return target.world().tweens().Start(target, seconds, std::move(apply));
}

Tween AnimateValue(Object& owner, float& value, float to, float seconds) {
  return Animate(owner, seconds,
                 [&value, from = value, to](float t) { value = glm::mix(from, to, t); });
}

Tween MoveTo(Object& object, Vec3 position, float seconds) {
  return JumpTo(object, position, 0, seconds);
}

Tween MoveX(Object& object, float x, float seconds) { return MoveAxis(object, 0, x, seconds); }
Tween MoveY(Object& object, float y, float seconds) { return MoveAxis(object, 1, y, seconds); }

Tween MoveLocalTo(Object& object, Vec3 position, float seconds) {
  return JumpLocalTo(object, position, 0, seconds);
}

Tween MoveLocalX(Object& object, float x, float seconds) {
  return Animate(object, seconds, [&object, from = object.localPosition().x, x](float t) {
    object.SetLocalPosition(WithAxis(object.localPosition(), 0, glm::mix(from, x, t)));
  });
}

Tween JumpTo(Object& object, Vec3 position, float power, float seconds) {
  return Animate(object, seconds, [&object, from = object.position(), position, power](float t) {
    object.SetPosition(OnArc(from, position, power, t));
  });
}

Tween JumpLocalTo(Object& object, Vec3 position, float power, float seconds) {
  const Vec3 from = object.localPosition();
  return Animate(object, seconds, [&object, from, position, power](float t) {
    object.SetLocalPosition(OnArc(from, position, power, t));
  });
}

Tween RotateTo(Object& object, Quat rotation, float seconds) {
  return Animate(object, seconds, [&object, from = object.rotation(), rotation](float t) {
    object.SetRotation(glm::slerp(from, rotation, t));
  });
}

Tween RotateLocalTo(Object& object, Quat rotation, float seconds) {
  return Animate(object, seconds, [&object, from = object.localRotation(), rotation](float t) {
    object.SetLocalRotation(glm::slerp(from, rotation, t));
  });
}

Tween RotateBy(Object& object, Vec3 degrees, float seconds) {
  return Animate(object, seconds, [&object, from = object.localRotation(), degrees](float t) {
    // Scales the angles instead of blending two rotations, which would lose full turns: for 720
    // degrees, t = 0.5 gives one whole turn.
    object.SetLocalRotation(from * Euler(degrees * t));
  });
}

Tween ScaleTo(Object& object, Vec3 scale, float seconds) {
  return Animate(object, seconds, [&object, from = object.localScale(), scale](float t) {
    object.SetLocalScale(glm::mix(from, scale, t));
  });
}

Tween ScaleTo(Object& object, float scale, float seconds) {
  return ScaleTo(object, Vec3(scale), seconds);
}

}  // namespace rimguard
