/*
 * Builds a tree of limb bodies over a model's bones and passes poses between the two. Each late
 * update first stores the animated pose, from which the motors and the pin take their goals; then
 * the bodies pose the bones in the active mode, and the stored pose places the bodies in the
 * others. Limbs are kept parents first, and several loops rely on that order.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/spin.h"
#include "engine/scene/object.h"

namespace rimguard {
namespace {

constexpr float kLimbInertiaScale = 3;
constexpr float kLimbFriction = 0.8F;
// Keeps a fast clip from flinging a limb that has just gone slack.
constexpr float kFastestHandover = 8;

}  // namespace

RigidBody& Ragdoll::AddLimb(const LimbDef& def) {
  // A parent must have been added already: `at` throws for an index that is not yet in the list.
  const Limb* parent = def.parent < 0 ? nullptr : &limbs_.at(def.parent);
  Object& holder = parent ? parent->body->object() : object();
  Object& part = holder.AddChild(def.bone->name);
  part.tag = object().tag;
  part.SetPose({def.bone->position(), def.bone->rotation() * def.twist});

  Limb limb{.def = def, .body = part.Add<RigidBody>(), .collider = part.Add<Collider>(def.shape)};
  limb.body->mass = def.mass;
  limb.body->inertiaScale = kLimbInertiaScale;
  limb.body->kinematic = mode_ != Mode::kActive;
  limb.collider->family = object();
  limb.collider->friction = kLimbFriction;
  limb.collider->bounciness = 0;
  if (parent) {
    limb.joint = holder.Add<Joint>();
    limb.joint->Connect(*limb.body);
    // Connect measured rest from the present pose. With both bones unturned, the limbs differ by
    // their twists alone, so the limits count from there.
    limb.joint->rest = glm::conjugate(parent->def.twist) * def.twist;
    limb.joint->motorSpeed = def.speed;
    limb.joint->limit = def.limit;
    limb.joint->hinge = def.hinge;
  }
  muscles_.push_back(limb.body);
  return *limbs_.emplace_back(limb).body;
}

void Ragdoll::SetMode(Mode mode) {
  const Mode before = std::exchange(mode_, mode);
  if (mode == before) return;
  const bool solid = mode == Mode::kActive || (mode == Mode::kKinematic && solidWhileKinematic);
  for (const Limb& limb : limbs_) {
    RigidBody& body = *limb.body;
    body.kinematic = mode != Mode::kActive;
    body.SetVelocity(AtMost(body.trackedVelocity_, kFastestHandover));
    body.SetAngularVelocity(AtMost(body.trackedSpin_, kFastestHandover));
    limb.collider->SetEnabled(solid);
    if (limb.joint) limb.joint->SetEnabled(mode == Mode::kActive);
  }
  if (mode == Mode::kActive) return;
  knockedOut = false;
  // Teleporting also clears the velocities set above, so limbs that leave the active mode start at
  // rest.
  if (active()) SnapToPose();
}

void Ragdoll::GoLimp() {
  SetMode(Mode::kActive);
  pinWeight = 0;
  knockedOut = true;
}

void Ragdoll::Stiffen() {
  SetMode(Mode::kKinematic);
  pinWeight = 1;
}

void Ragdoll::SnapToPose() {
  for (const Limb& limb : limbs_) limb.body->Teleport(AnimatedPlace(limb));
  reaching_ = {};
  // The next pin drive then starts from the pin's new place and doesn't take the jump for speed.
  wasPinned_ = false;
}

void Ragdoll::OnCreate() {
  // Snapping uses the animated poses that this call stores.
  ReadClip();
  SnapToPose();
}

// The animator has just posed the bones. That pose is noted, and then the physics may overrule it.
void Ragdoll::OnLateUpdate() {
  ReadClip();
  if (mode_ == Mode::kActive) {
    PoseModel();
  } else {
    PoseLimbs();
  }
}

void Ragdoll::ReadClip() {
  const Quat toModel = glm::conjugate(model->rotation());
  for (Limb& limb : limbs_) {
    const Object& bone = *limb.def.bone;
    limb.animated = {model->ToLocal(bone.position()), toModel * bone.rotation() * limb.def.twist};
    if (limb.joint) {
      // The parent comes earlier in the list, so its rotation is already this frame's.
      limb.motorTarget =
          glm::conjugate(limbs_[limb.def.parent].animated.rotation) * limb.animated.rotation;
    }
  }
}

Pose Ragdoll::AnimatedPlace(const Limb& limb) const {
  return {model->ToWorld(limb.animated.position), model->rotation() * limb.animated.rotation};
}

void Ragdoll::PoseLimbs() {
  // Placing a parent moves the limbs below it, so each child is placed after its parent.
  for (const Limb& limb : limbs_) limb.body->object().SetPose(AnimatedPlace(limb));
}

// Only the hips give their position, so the skin never shows a joint that is being stretched.
void Ragdoll::PoseModel() {
  for (const Limb& limb : limbs_) {
    const Object& part = limb.body->object();
    if (!limb.joint) limb.def.bone->SetPosition(part.position());
    // A limb is turned by bone times twist, so the inverse twist on the right gives back the
    // bone's rotation.
    limb.def.bone->SetRotation(part.rotation() * glm::conjugate(limb.def.twist));
  }
}

}  // namespace rimguard
