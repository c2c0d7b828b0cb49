#pragma once

#include <cstddef>

namespace rimguard {

inline std::size_t NextTypeId() {
  static std::size_t next = 0;
  return next++;
}

// A small number for each type, for indexing tables. It differs from run to run.
template <class T>
std::size_t TypeId() {
  static const std::size_t id = NextTypeId();
  return id;
}

}  // namespace rimguard
