#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace rimguard {

// Names one life of one Tracked thing: a slot, and the generation the slot had during that life.
struct Lifetime {
  const std::uint32_t* slot = nullptr;
  std::uint32_t generation = 0;

  bool alive() const { return slot != nullptr && *slot == generation; }
};

// The base of everything a Ref can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime lifetime() const { return {slot_, *slot_}; }

 protected:
  ~Tracked();

 private:
  std::uint32_t* slot_;
};

[[noreturn]] void FailEmptyRef();

// A handle that reads as empty once its target is gone. Following an empty one is fatal.
// Store these, never pointers or references, to anything in a scene.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}
  Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifetime_.alive(); }

  T& operator*() const {
    if (!lifetime_.alive()) FailEmptyRef();
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace rimguard
