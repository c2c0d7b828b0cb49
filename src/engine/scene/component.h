#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/ref.h"
#include "engine/time/clock.h"
#include "engine/time/sequence.h"

namespace rimguard {

class Object;
class World;
struct Contact;

// A piece of behaviour or data on an Object. It is *active* while it is enabled and its object is
// shown, and only then receives the per-frame calls and contacts.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // None of these three is available in a constructor.
  Object& object() const { return *object_; }
  World& world() const;
  Clock& clock() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool active() const { return active_; }

  // Runs `sequence` at once, up to its first wait. It ends when the object is hidden or destroyed,
  // and does not start on a hidden object.
  SequenceHandle Run(Sequence sequence);
  // Calls `action` after `seconds` of game time, as a sequence.
  SequenceHandle After(float seconds, std::function<void()> action);

  // Contacts of the colliders on this component's own object.
  virtual void OnCollisionEnter(const Contact& /*contact*/) {}
  virtual void OnCollisionStay(const Contact& /*contact*/) {}
  virtual void OnCollisionExit(const Contact& /*contact*/) {}
  virtual void OnTriggerEnter(const Contact& /*contact*/) {}

  // The window or page lost the focus.
  virtual void OnAppPaused() {}

 protected:
  // Once, when the object is first shown, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first frame or physics step for which it is active.
  virtual void OnStart() {}
  // Before each physics step.
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  // After this frame's tweens, sequences and animation.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if it was created.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Roster;
  friend class World;

  // Makes the calls that bring it in line with its object's and its own switches.
  void Refresh();
  void Deactivate();

  Object* object_ = nullptr;
  std::size_t type_ = 0;
  std::size_t rosterIndex_ = 0;
  std::size_t typeIndex_ = 0;
  bool enabled_ = true;
  bool underConstruction_ = false;
  bool created_ = false;
  bool active_ = false;
  bool started_ = false;
};

}  // namespace rimguard
