#pragma once

#include <deque>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace rimguard {

class World;

struct InputEvent {
  enum class Kind { kPress, kMove, kRelease, kCancel, kKey, kAppPaused };

  Kind kind = Kind::kMove;
  // In canvas units, for the pointer's events.
  Vec2 position{0};
  char key = 0;
};

// The mouse, or the first finger. `pressed`, `released` and `cancelled` hold for one frame.
struct Pointer {
  Vec2 position{0};
  bool pressed = false;
  bool held = false;
  bool released = false;
  // The system took the touch away: it ends without a release.
  bool cancelled = false;
};

// The one queue that all input comes through, so that any play can be replayed.
class Input final : public System {
 public:
  explicit Input(World& world) : world_(world) {}

  void Push(const InputEvent& event) { queue_.push_back(event); }

  const Pointer& pointer() const { return pointer_; }
  bool KeyPressed(char key) const { return keys_.find(key) != std::string::npos; }

  // Takes events up to one press or release, so that even the quickest tap is seen as both.
  void BeginFrame() override;

 private:
  void Apply(const InputEvent& event);
  void CancelPointer();

  World& world_;
  std::deque<InputEvent> queue_;
  Pointer pointer_;
  std::string keys_;
};

}  // namespace rimguard
