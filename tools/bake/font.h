#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "bitmap.h"

namespace rimguard::bake {

// Lengths are in pixels.
struct Letter {
  Bitmap bitmap;
  // From the pen to the middle of the bitmap, with y up.
  glm::vec2 center;
  float advance;
};

// Throws when the file cannot be read or a character is missing from it.
class Font {
 public:
  // A font of colour bitmaps keeps its own size.
  Font(const std::string& path, int pixelsPerEm);
  Font(const Font&) = delete;
  ~Font() { FT_Done_FreeType(library_); }

  Letter Render(char32_t character) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace rimguard::bake
