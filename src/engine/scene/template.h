#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/world.h"

namespace rimguard {

inline Object& ObjectOf(Object& object) { return object; }
inline Object& ObjectOf(Component& component) { return component.object(); }

// A recipe for an object, written by content and used by the rules. T is what the user gets back:
// the Object, or its main component. `Args` choose a variant, such as an item's code.
template <class T, class... Args>
class Template {
 public:
  Template() = default;
  template <class Build,
            class = std::enable_if_t<std::is_invocable_r_v<T&, Build&, World&, Args...>>>
  Template(Build build) : build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }

  // Its components are created on return, and started before their first frame.
  T& Spawn(World& world, Args... args) const {
    const World::Construction construction(world);
    return build_(world, args...);
  }

  // Like Spawn, but at `position`, with the template's own rotation.
  T& SpawnAt(World& world, Vec3 position, Args... args) const {
    const World::Construction construction(world);
    T& made = build_(world, args...);
    ObjectOf(made).SetPosition(position);
    return made;
  }

  // Like Spawn, but as a child of `parent`, with the template's pose as its local pose.
  T& SpawnUnder(Object& parent, Args... args) const {
    const World::Construction construction(parent.world());
    T& made = build_(parent.world(), args...);
    ObjectOf(made).SetParent(parent, Object::Keep::kLocalPose);
    return made;
  }

 private:
  std::function<T&(World&, Args...)> build_;
};

}  // namespace rimguard
