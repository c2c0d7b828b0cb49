#pragma once

#include <cstdint>
#include <iterator>

namespace rimguard {

// A seeded generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::int64_t seed = 0) { Seed(seed); }

  void Seed(std::int64_t seed) { state_ = static_cast<std::uint64_t>(seed); }

  // Uniform in [0, count); 0 when count is not positive.
  int Below(int count);
  // Uniform from `low` to `high`, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // Uniform in [low, high).
  float Range(float low, float high);

  template <class List>
  auto& Pick(List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_ = 0;
};

}  // namespace rimguard
