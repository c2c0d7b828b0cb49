#pragma once

#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rimguard {

// Opaque sRGB pixels, in rows from the top.
struct Picture {
  glm::ivec2 size{0};
  std::vector<glm::u8vec4> pixels;

  glm::u8vec4 at(int x, int y) const { return pixels[y * size.x + x]; }
};

// Of the colour channels of two pictures of one size, how many differ by more than rounding.
int Unlike(const Picture& a, const Picture& b);

// False when the file cannot be written.
[[nodiscard]] bool WritePng(const Picture& picture, const std::string& path);

// The pictures side by side, in rows of `columns`.
Picture ContactSheet(const std::vector<Picture>& pictures, int columns);

}  // namespace rimguard
