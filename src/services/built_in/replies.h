#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rimguard {

// What the built-in services have yet to tell the game. Like real ones, they never answer at once.
class Replies {
 public:
  void Post(std::function<void()> reply) { waiting_.push_back(std::move(reply)); }

  // Call between frames.
  void Deliver() {
    for (const std::function<void()>& reply : std::exchange(waiting_, {})) reply();
  }

 private:
  std::vector<std::function<void()>> waiting_;
};

}  // namespace rimguard
