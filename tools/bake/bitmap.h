#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace rimguard::bake {

// Pixels in rows from the top. Everything outside reads as zero.
template <class Pixel>
class Grid {
 public:
  explicit Grid(glm::ivec2 size) : size_(size), pixels_(Index({0, size.y}), Pixel(0)) {}

  glm::ivec2 size() const { return size_; }
  const std::vector<Pixel>& pixels() const { return pixels_; }

  Pixel At(glm::ivec2 p) const {
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y;
    return inside ? pixels_[Index(p)] : Pixel(0);
  }
  void Set(glm::ivec2 p, Pixel pixel) { pixels_[Index(p)] = pixel; }

  // Calls `visit(glm::ivec2)` for each pixel.
  template <class Visitor>
  void ForEach(Visitor visit) const {
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) visit(glm::ivec2(x, y));
    }
  }

 private:
  std::size_t Index(glm::ivec2 p) const { return static_cast<std::size_t>(p.y) * size_.x + p.x; }

  glm::ivec2 size_;
  std::vector<Pixel> pixels_;
};

// Premultiplied colours, from 0 to 1.
using Bitmap = Grid<glm::vec4>;
// 0.5 on an outline, rising to 1 inside it and falling to 0 outside.
using Field = Grid<float>;

// Without its empty margins.
Bitmap Trimmed(const Bitmap& bitmap);

// The distances to the outline of `bitmap`, `shrink` times smaller than it and centred on it, out
// to `reach` of the field's own pixels.
Field DistanceField(const Bitmap& bitmap, float shrink, int reach);

}  // namespace rimguard::bake
