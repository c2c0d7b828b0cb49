#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/common/remote_variables.h"

namespace rimguard {

// What a tuned value, or each entry of a list, must be for its readers to work.
struct TuningLimits {
  // The widest range leaves room to multiply.
  float low = -10'000'000;
  float high = 10'000'000;
  // The fewest entries of a list.
  int entries = 1;
  bool whole = false;
  bool date = false;
};

struct TuningKey {
  template <class T>
  using Field = T RemoteVariables::*;

  std::string_view name;
  // A retired key has no field.
  std::variant<std::monostate, Field<int>, Field<float>, Field<bool>, Field<std::string>,
               Field<std::vector<int>>, Field<std::vector<float>>, Field<std::vector<std::string>>>
      field;
  TuningLimits limits;
};

std::span<const TuningKey> TuningKeys();

}  // namespace rimguard
