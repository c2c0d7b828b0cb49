#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace rimguard {

// Which layers touch which. In a new one, none do.
class LayerMatrix {
 public:
  static constexpr LayerMatrix Everything() {
    LayerMatrix matrix;
    for (std::uint32_t& row : matrix.rows_) row = ~0U;
    return matrix;
  }

  // Lets `layer` touch each of `others`, and them it.
  constexpr LayerMatrix& Allow(int layer, std::initializer_list<int> others) {
    for (const int other : others) {
      rows_[layer] |= 1U << other;
      rows_[other] |= 1U << layer;
    }
    return *this;
  }

  constexpr bool Allows(int a, int b) const { return (rows_[a] >> b & 1U) != 0; }

 private:
  std::array<std::uint32_t, 32> rows_{};
};

}  // namespace rimguard
