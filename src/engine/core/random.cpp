/*
 * Steps a 64-bit state by a fixed amount and scrambles a copy into each 32-bit number, which is
 * then scaled to the range asked for.
 */
#include "engine/core/random.h"

namespace rimguard {

// SplitMix64: neighbouring seeds, such as level numbers, give unrelated streams.
std::uint32_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::Below(int count) {
  if (count <= 0) return 0;
  // The high half of the product is the result: 0x80000000 with a count of 6 gives 3.
  return static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint64_t>(count)) >> 32);
}

float Random::Range(float low, float high) {
  // A float holds 24 bits exactly, so the fraction cannot round up to 1.
  const float fraction = static_cast<float>(Next() >> 8) / (1 << 24);
  return low + (high - low) * fraction;
}

}  // namespace rimguard
