/*
 * Builds lists of one repeated value or of even steps: Counting(1, 10, 4) gives 1, 5, 9.
 */
#include "game/common/tuning_lists.h"

namespace rimguard {

std::vector<int> Repeated(int value, int times) { return std::vector<int>(times, value); }

std::vector<int> Counting(int first, int last, int step) {
  std::vector<int> list;
  for (int value = first; value <= last; value += step) list.push_back(value);
  return list;
}

}  // namespace rimguard
