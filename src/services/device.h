#pragma once

#include <functional>
#include <string_view>

namespace rimguard {

enum class Haptic { kDefault, kNope, kPop, kPeek };

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(Haptic pattern) = 0;
};

class Links {
 public:
  virtual ~Links() = default;

  // Opens the address outside the game. An empty one does nothing.
  virtual void Open(std::string_view url) = 0;
};

// The store's own "rate this game" prompt.
class StoreReview {
 public:
  using Done = std::function<void(bool succeeded)>;

  virtual ~StoreReview() = default;

  virtual void RequestFlow(Done done) = 0;
  // Shows the flow that was last requested.
  virtual void LaunchFlow(Done done) = 0;
};

}  // namespace rimguard
