/*
 * Runs coroutines that wait for time, for a condition or for the end of a frame. Awaiting a
 * sequence pushes it on its runner's stack, and awaiting a Wait stores that wait; either way
 * control falls back to the loop in RunningSequence::Resume, which goes on with whatever is on
 * top. The scheduler drops ended sequences before each pass, then resumes the due ones by ticket.
 */
#include "engine/time/sequence_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace rimguard {

void Sequence::promise_type::unhandled_exception() { Fatal("an exception escaped a sequence"); }

void Sequence::await_suspend(Frame caller) { caller.promise().runner->Call(std::move(*this)); }
void Wait::await_suspend(Sequence::Frame waiter) {
  waiter.promise().runner->WaitFor(std::move(*this));
}

void SequenceHandle::Stop() const {
  if (sequence_) sequence_->Stop();
}

bool SequenceHandle::running() const { return sequence_ && !sequence_->ended(); }

RunningSequence::RunningSequence(const Clock& clock, Object& owner, Sequence sequence)
    : clock_(clock), owner_(owner), ownerTimesHidden_(owner.timesHidden()) {
  Call(std::move(sequence));
}

void RunningSequence::Call(Sequence callee) {
  callee.frame_.promise().runner = this;
  stack_.push_back(std::move(callee));
}

void RunningSequence::WaitFor(Wait wait) {
  waitBegan_ = wait.kind == Wait::Kind::kSeconds ? clock_.now() : clock_.realNow();
  waitFrame_ = clock_.frame();
  wait_ = std::move(wait);
}

void RunningSequence::Resume() {
  wait_.reset();
  while (!stack_.empty() && !wait_) {
    // The handle is copied out because resuming may push a callee, and that can reallocate the
    // stack.
    Sequence::Frame frame = stack_.back().frame_;
    frame.resume();
    if (frame.done()) stack_.pop_back();
  }
}

bool RunningSequence::ended() const {
  return stopped_ || stack_.empty() || !owner_ || owner_->timesHidden() != ownerTimesHidden_;
}

bool RunningSequence::IsDue(bool atEndOfFrame) const {
  if (ended() || !wait_ || atEndOfFrame != (wait_->kind == Wait::Kind::kEndOfFrame)) return false;
  if (atEndOfFrame) return true;
  // Even a wait of zero seconds lasts until a later frame.
  if (waitFrame_ == clock_.frame()) return false;
  if (wait_->kind == Wait::Kind::kCondition) return wait_->condition();
  const double now = wait_->kind == Wait::Kind::kSeconds ? clock_.now() : clock_.realNow();
  return now - waitBegan_ + kTimeTolerance >= wait_->seconds;
}

SequenceHandle SequenceScheduler::Start(Object& owner, Sequence sequence) {
  if (!owner.shown()) return {};
  RunningSequence& started =
      *running_.emplace_back(std::make_unique<RunningSequence>(clock_, owner, std::move(sequence)));
  // The sequence runs to its first wait before Start returns. It may start others meanwhile; the
  // reference holds, since the vector stores pointers.
  Resume(started);
  return SequenceHandle(started);
}

void SequenceScheduler::Resume(RunningSequence& sequence) {
  sequence.Resume();
  // Taken after the run, so a sequence started during it gets the lower ticket.
  sequence.ticket = nextTicket_++;
}

void SequenceScheduler::ResumeAll(bool atEndOfFrame) {
  DropEnded();
  std::sort(running_.begin(), running_.end(),
            [](const auto& a, const auto& b) { return a->ticket < b->ticket; });
  // The count is fixed first, so sequences started during the pass wait for a later one.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i]->IsDue(atEndOfFrame)) Resume(*running_[i]);
  }
}

void SequenceScheduler::DropEnded() {
  std::erase_if(running_, [](const auto& sequence) { return sequence->ended(); });
}

}  // namespace rimguard
