/*
 * Turns a queue of events into one frame's pointer and keys: BeginFrame drops the old one-frame
 * state, then applies events until one sets a pointer flag, and the rest wait for later frames.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/scene/world.h"

namespace rimguard {

void Input::BeginFrame() {
  pointer_ = {.position = pointer_.position, .held = pointer_.held};
  keys_.clear();
  while (!queue_.empty() && !pointer_.pressed && !pointer_.released && !pointer_.cancelled) {
    const InputEvent event = queue_.front();
    queue_.pop_front();
    Apply(event);
  }
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kPress:
      pointer_.position = event.position;
      // The old `held` decides the flag, so a second press while held sets nothing and BeginFrame
      // reads on.
      pointer_.pressed = !std::exchange(pointer_.held, true);
      break;
    case InputEvent::Kind::kMove: pointer_.position = event.position; break;
    case InputEvent::Kind::kRelease:
      pointer_.position = event.position;
      pointer_.released = std::exchange(pointer_.held, false);
      break;
    case InputEvent::Kind::kCancel: CancelPointer(); break;
    case InputEvent::Kind::kKey: keys_ += event.key; break;
    case InputEvent::Kind::kAppPaused:
      CancelPointer();
      world_.PauseApp();
      break;
  }
}

void Input::CancelPointer() { pointer_.cancelled = std::exchange(pointer_.held, false); }

}  // namespace rimguard
