#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/time/coroutine.h"

namespace rimguard {

class RunningSequence;

// A script that waits: a coroutine that may `co_await` a Wait, or another Sequence to run it to its
// end. It does nothing until Component::Run starts it. Take its parameters by value.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    RunningSequence* runner = nullptr;

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception();
  };
  using Frame = coro::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Sequence() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RunningSequence;
  explicit Sequence(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a sequence waits for. Make one with the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { kSeconds, kRealSeconds, kEndOfFrame, kCondition };

  Wait(Kind kind, double seconds, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  bool await_ready() const { return kind == Kind::kCondition && condition(); }
  void await_suspend(Sequence::Frame waiter);
  void await_resume() const {}

  Kind kind;
  double seconds;
  std::function<bool()> condition;
};

// Timed waits last at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::kSeconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::kRealSeconds, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame, 0}; }
// Tests at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::kCondition, 0, std::move(condition)};
}

// A started sequence. Harmless when empty or after the sequence has ended.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(Ref<RunningSequence> sequence) : sequence_(sequence) {}

  // A sequence that stops itself still runs to its next wait.
  void Stop() const;
  bool running() const;

 private:
  Ref<RunningSequence> sequence_;
};

}  // namespace rimguard
