#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "bitmap.h"

namespace rimguard::bake {

// Writes the first `size.y` rows of `values`, which run from 0 to 1.
void WritePng(const std::string& path, glm::ivec2 size, int channels, const float* values);

// Packs small grids into one, shelf after shelf.
template <class Pixel>
class Sheet {
 public:
  explicit Sheet(int gutter) : gutter_(gutter), pen_(gutter) {}

  // Returns where it went: left, top, width, height.
  std::array<int, 4> Add(const Grid<Pixel>& piece) {
    const glm::ivec2 size = piece.size();
    if (pen_.x + size.x + gutter_ > kLargest.x) pen_ = {gutter_, height_};
    const glm::ivec2 corner = pen_;
    pen_.x += size.x + gutter_;
    height_ = std::max(height_, corner.y + size.y + gutter_);
    if (height_ > kLargest.y) throw std::runtime_error("a sheet is full");
    piece.ForEach([&](glm::ivec2 p) { grid_.Set(corner + p, piece.At(p)); });
    return {corner.x, corner.y, size.x, size.y};
  }

  void Write(const std::string& path) const {
    constexpr int kChannels = sizeof(Pixel) / sizeof(float);  // NOLINT(bugprone-sizeof-expression)
    WritePng(path, {kLargest.x, height_}, kChannels,
             reinterpret_cast<const float*>(grid_.pixels().data()));
  }

 private:
  // What every WebGL 2 device can hold.
  static constexpr glm::ivec2 kLargest{1024, 2048};

  Grid<Pixel> grid_{kLargest};
  int gutter_;
  glm::ivec2 pen_;
  int height_ = 0;
};

}  // namespace rimguard::bake
