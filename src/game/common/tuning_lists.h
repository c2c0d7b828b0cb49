#pragma once

#include <algorithm>
#include <vector>

// How tuned lists and repetitions are read. The lists must not be empty.
namespace rimguard {

// a mod b, truncating. A repetition of 0 leaves `a` unchanged.
constexpr int Remainder(int a, int b) { return b == 0 ? a : a % b; }

// Entry `index` of a list that repeats for ever, in both directions.
template <class T>
const T& Cycling(const std::vector<T>& list, int index) {
  const int size = static_cast<int>(list.size());
  return list[(index % size + size) % size];
}

// The entry of a level counted from 1. The last one repeats past the end.
template <class T>
const T& Rising(const std::vector<T>& list, int level) {
  return list[std::clamp(level, 1, static_cast<int>(list.size())) - 1];
}

std::vector<int> Repeated(int value, int times);
// From `first` to `last`, both included.
std::vector<int> Counting(int first, int last, int step = 1);

}  // namespace rimguard
