#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/sequence.h"

namespace rimguard {

class Object;

// One started sequence, with the sequences it is in the middle of awaiting.
class RunningSequence final : public Tracked {
 public:
  RunningSequence(const Clock& clock, Object& owner, Sequence sequence);

  void Call(Sequence callee);
  void WaitFor(Wait wait);
  // Runs to the next wait or to the end.
  void Resume();
  void Stop() { stopped_ = true; }

  bool ended() const;
  bool IsDue(bool atEndOfFrame) const;

  // Orders the sequences by when their current waits began.
  std::uint64_t ticket = 0;

 private:
  const Clock& clock_;
  Ref<Object> owner_;
  std::uint32_t ownerTimesHidden_;
  std::vector<Sequence> stack_;
  std::optional<Wait> wait_;
  double waitBegan_ = 0;
  std::int64_t waitFrame_ = 0;
  bool stopped_ = false;
};

// Resumes waiting sequences. Those that fall due together go in the order their waits began.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}

  SequenceHandle Start(Object& owner, Sequence sequence);
  void ResumeDue() { ResumeAll(false); }
  void ResumeAtEndOfFrame() { ResumeAll(true); }
  // Not from inside a sequence.
  void DropEnded();

 private:
  void ResumeAll(bool atEndOfFrame);
  void Resume(RunningSequence& sequence);

  const Clock& clock_;
  std::vector<std::unique_ptr<RunningSequence>> running_;
  std::uint64_t nextTicket_ = 0;
};

}  // namespace rimguard
