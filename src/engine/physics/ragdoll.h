#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace rimguard {

struct LimbDef {
  // The model's bone that it follows, and moves while the ragdoll is active.
  Ref<Object> bone;
  // The index of an earlier limb; none for the hips.
  int parent = -1;
  // In the space of the limb's object.
  Shape shape;
  float mass = 1;
  // Its joint's motor, in newton metres at scale 1.
  float torque = 0;
  // As in Joint.
  float speed = 14;
  // As in Joint, measured from the unturned bone.
  float limit = 180;
  std::optional<Joint::Hinge> hinge;
  // The rotation, against the unturned bone, toward which it sags when he is knocked out.
  Quat sprawl = kNoRotation;
  // How its object is turned against the bone.
  Quat twist = kNoRotation;
};

// A tree of jointed bodies below its object that shadows an animated model. While active it has two
// drives: motors that follow the clip's joint angles, and a pin toward the clip's place in the
// world.
class Ragdoll final : public Component {
 public:
  enum class Mode {
    // The model only animates; the bodies follow it but touch nothing.
    kDisabled,
    // The bodies follow the clip exactly.
    kKinematic,
    // The bodies are dynamic, and the model shows them.
    kActive,
  };

  // The object whose descendants the bones are.
  Ref<Object> model;
  // From 0, held up by the motors alone, to 1, held to the animated place.
  float pinWeight = 1;
  // Slackens the motors, so that he flops. Leaving the active mode clears it.
  bool knockedOut = false;
  // Whether the limbs touch anything while kinematic. Read when the mode changes.
  bool solidWhileKinematic = true;

  // Its object takes the bone's name, and the ragdoll object's layer and tag.
  RigidBody& AddLimb(const LimbDef& def);
  // Every limb's body, the hips first.
  const std::vector<Ref<RigidBody>>& muscles() const { return muscles_; }

  Mode mode() const { return mode_; }
  // The limbs turn dynamic with the speed they had.
  void SetMode(Mode mode);
  // Active, unpinned and knocked out.
  void GoLimp();
  // Kinematic and fully pinned.
  void Stiffen();

  // Stretches the arm that ends in `hand` toward `point`. Call it at every step or frame: the arm
  // returns to the clip shortly after the last call. Only while active.
  void Reach(const RigidBody& hand, Vec3 point);
  // Puts every limb on the model's animated pose, at rest.
  void SnapToPose();

 private:
  struct Limb {
    LimbDef def;
    Ref<RigidBody> body;
    Ref<Collider> collider;
    Ref<Joint> joint;
    // The bone as the clip has it, in the model's space.
    Pose animated;
    // The same as a rotation against its parent.
    Quat motorTarget = kNoRotation;
    // The limb's animated place in the world at the last step.
    Pose pin;
  };

  struct Reaching {
    int hand = -1;
    Vec3 point{0};
    float secondsLeft = 0;
    float weight = 0;
  };

  friend class PhysicsWorld;

  void OnCreate() override;
  void OnLateUpdate() override;

  void ReadClip();
  void PoseLimbs();
  void PoseModel();
  Pose AnimatedPlace(const Limb& limb) const;

  void Drive(float seconds);
  void DriveMotor(const Limb& limb) const;
  void DrivePin(Limb& limb, float seconds) const;
  void DriveReach(float seconds);

  std::vector<Limb> limbs_;
  std::vector<Ref<RigidBody>> muscles_;
  Mode mode_ = Mode::kActive;
  Reaching reaching_;
  bool wasPinned_ = false;
};

}  // namespace rimguard
