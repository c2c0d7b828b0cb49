/*
 * Hands the newest save text from callers to a worker thread through a single slot guarded by a
 * mutex, so an older text still in the slot is dropped.
 */
#include "services/threaded/background_save.h"

#include <chrono>
#include <utility>

namespace rimguard {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};

}  // namespace

BackgroundSave::~BackgroundSave() {
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

bool BackgroundSave::Write(const SaveText& text) {
  const std::lock_guard lock(mutex_);
  waiting_ = text;
  changed_.notify_one();
  return true;
}

void BackgroundSave::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return waiting_ || quitting_; });
    std::optional<SaveText> text = std::exchange(waiting_, std::nullopt);
    if (!text) return;
    // Read before the write: if quitting begins while it runs, a failure still gets one more try.
    const bool lastTry = quitting_;
    lock.unlock();
    const bool written = store_.Write(*text);
    lock.lock();
    // A newer text makes the failed one pointless.
    if (written || lastTry || waiting_) continue;
    waiting_ = std::move(text);
    changed_.wait_for(lock, kRetryDelay, [this] { return quitting_; });
  }
}

}  // namespace rimguard
