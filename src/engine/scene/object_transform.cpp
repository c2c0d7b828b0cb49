/*
 * Stores each object's transform relative to its parent and treats the world placement as a cache.
 * Local setters mark the object and its descendants stale, and the next read recomputes through
 * Place. World setters convert their value into the parent's space and then go through the local
 * setters.
 */
#include "engine/scene/object.h"

namespace rimguard {
namespace {

// An axis scaled to nothing is left as it is.
Vec3 Unscale(Vec3 v, Vec3 scale) {
  // The mix swaps each zero scale for 1: (6, 4, 5) unscaled by (2, 0, 1) gives (3, 4, 5).
  return v / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

}  // namespace

// A moved object's descendants are always marked too, so marking can stop at the first one.
void Object::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  for (Object* child : children_) child->MarkMoved();
}

void Object::Place() const {
  moved_ = false;
  if (parent_ == nullptr) {
    placement_ = {localPosition_, localRotation_, localScale_};
    return;
  }
  // Placed refreshes stale ancestors first, so an up-to-date object never sits below a stale one,
  // which MarkMoved's early stop relies on.
  const Placement& frame = parent_->Placed();
  placement_ = {frame.position + frame.rotation * (frame.scale * localPosition_),
                frame.rotation * localRotation_, frame.scale * localScale_};
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkMoved();
}

void Object::SetLocalPose(const Pose& pose) {
  SetLocalPosition(pose.position);
  SetLocalRotation(pose.rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
  return position() + rotation() * (scale() * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  return Unscale(glm::conjugate(rotation()) * (worldPoint - position()), scale());
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  const Quat local = parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
  // The conjugate equals the inverse only for unit quaternions, so rounding drift is removed here.
  SetLocalRotation(glm::normalize(local));
}

void Object::SetScale(Vec3 scale) {
  SetLocalScale(parent_ ? Unscale(scale, parent_->scale()) : scale);
}

void Object::SetPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

}  // namespace rimguard
