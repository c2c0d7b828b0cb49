/*
 * Compares pictures, writes them as PNG files and pastes them into one sheet, working directly on
 * their rows of pixels.
 */
#include "offscreen/picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>

namespace rimguard {

// A channel that is off by 1 still counts as alike, and alpha is not looked at. The loop follows
// the pixels of `a`, so `b` must have as many.
int Unlike(const Picture& a, const Picture& b) {
  int unlike = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (int channel = 0; channel < 3; ++channel) {
      unlike += std::abs(a.pixels[i][channel] - b.pixels[i][channel]) > 1 ? 1 : 0;
    }
  }
  return unlike;
}

bool WritePng(const Picture& picture, const std::string& path) {
  return stbi_write_png(path.c_str(), picture.size.x, picture.size.y, 4, picture.pixels.data(), 0);
}

Picture ContactSheet(const std::vector<Picture>& pictures, int columns) {
  constexpr int kGap = 4;
  const int count = static_cast<int>(pictures.size());
  glm::ivec2 cell(0);
  for (const Picture& picture : pictures) cell = glm::max(cell, picture.size + kGap);

  // Each cell includes a gap, and the last gap is cut off. Five pictures of 100 x 50 in 3 columns
  // give 3 x 2 cells of 104 x 54, and a sheet of 308 x 104.
  const glm::ivec2 cells(std::min(columns, count), (count + columns - 1) / columns);
  Picture sheet{.size = glm::max(cells * cell - kGap, 1)};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y, {30, 30, 36, 255});
  for (int i = 0; i < count; ++i) {
    const Picture& picture = pictures[i];
    const glm::ivec2 corner = glm::ivec2(i % columns, i / columns) * cell;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        sheet.pixels[(corner.y + y) * sheet.size.x + corner.x + x] = picture.at(x, y);
      }
    }
  }
  return sheet;
}

}  // namespace rimguard
