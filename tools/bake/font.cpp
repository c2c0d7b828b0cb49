/*
 * Renders single characters of a font through FreeType. The constructor opens the face and fixes
 * its size, and Render then loads one glyph at a time into the slot that the face owns. The next
 * load overwrites that slot, so the pixels are copied into a Bitmap before returning.
 */
#include "font.h"

#include <cstddef>
#include <stdexcept>

namespace rimguard::bake {
namespace {

Bitmap Converted(const FT_Bitmap& source) {
  Bitmap bitmap({source.width, source.rows});
  bitmap.ForEach([&](glm::ivec2 p) {
    // The pitch is the distance in bytes between rows, which padding can make larger than the
    // width.
    const unsigned char* row = source.buffer + std::ptrdiff_t{p.y} * source.pitch;
    if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
      const unsigned char* bgra = row + std::ptrdiff_t{p.x} * 4;
      bitmap.Set(p, glm::vec4(bgra[2], bgra[1], bgra[0], bgra[3]) / 255.0F);
    } else {
      // Grey coverage in all four channels is premultiplied white.
      bitmap.Set(p, glm::vec4(row[p.x]) / 255.0F);
    }
  });
  return bitmap;
}

}  // namespace

Font::Font(const std::string& path, int pixelsPerEm) {
  if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    throw std::runtime_error("cannot read the font " + path);
  }
  if (FT_HAS_FIXED_SIZES(face_)) {
    FT_Select_Size(face_, 0);
  } else {
    FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm);
  }
}

Letter Font::Render(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(face_, character);
  // Index 0 is the font's placeholder glyph, which would otherwise be drawn without an error.
  if (index == 0 ||
      FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_COLOR | FT_LOAD_NO_HINTING) != 0) {
    throw std::runtime_error("the font has no character " + std::to_string(character));
  }
  const FT_GlyphSlotRec& slot = *face_->glyph;
  const glm::vec2 half = glm::vec2(slot.bitmap.width, slot.bitmap.rows) / 2.0F;
  // The top is measured upwards from the baseline, so half the height is subtracted. The advance
  // comes in 64ths of a pixel: 640 means 10.
  return {.bitmap = Converted(slot.bitmap),
          .center = glm::vec2(slot.bitmap_left, slot.bitmap_top) + glm::vec2(half.x, -half.y),
          .advance = static_cast<float>(slot.advance.x) / 64};
}

}  // namespace rimguard::bake
