/*
 * Turns the switches of a component and its object into lifecycle calls, and keeps the world's
 * lists of active components in step. Refresh may be called repeatedly: it acts only on a change.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/sequence_scheduler.h"

namespace rimguard {
namespace {

// Both parameters are taken by value, so the coroutine keeps them across its wait.
Sequence CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

World& Component::world() const { return object_->world(); }
Clock& Component::clock() const { return world().clock(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_ != nullptr) Refresh();
}

SequenceHandle Component::Run(Sequence sequence) {
  return world().sequences().Start(object(), std::move(sequence));
}

SequenceHandle Component::After(float seconds, std::function<void()> action) {
  return Run(CallAfter(seconds, std::move(action)));
}

void Component::Refresh() {
  if (underConstruction_) return;
  // The flag is set before the call, so a Refresh from within OnCreate cannot repeat it.
  // `enabled_` is read afterwards, so OnCreate may still disable the component.
  if (object_->shown() && !std::exchange(created_, true)) OnCreate();

  if (!enabled_ || !object_->shown()) {
    Deactivate();
  } else if (!std::exchange(active_, true)) {
    world().active_.Join(*this);
    world().RosterOf(type_).Join(*this);
    if (!started_) world().unstarted_.emplace_back(*this);
    OnEnable();
  }
}

void Component::Deactivate() {
  if (!std::exchange(active_, false)) return;
  world().active_.Leave(*this);
  world().RosterOf(type_).Leave(*this);
  OnDisable();
}

}  // namespace rimguard
