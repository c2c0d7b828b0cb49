#include "sheet.h"

#include <zlib.h>

#include <cmath>
#include <cstdlib>

namespace {

// A third smaller than with stb's own compressor. The caller frees the result.
unsigned char* Deflate(unsigned char* bytes, int size, int* packedSize, int /*quality*/) {
  uLongf room = compressBound(size);
  auto* packed = static_cast<unsigned char*>(std::malloc(room));
  compress2(packed, &room, bytes, size, Z_BEST_COMPRESSION);
  *packedSize = static_cast<int>(room);
  return packed;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS Deflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace rimguard::bake {

void WritePng(const std::string& path, glm::ivec2 size, int channels, const float* values) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size.x) * size.y * channels);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::lround(values[i] * 255);

  // Pictures have few colours, which filtering would only multiply.
  constexpr int kNoFilter = 0;
  constexpr int kBestFilter = -1;
  stbi_write_force_png_filter = channels == 1 ? kBestFilter : kNoFilter;
  if (stbi_write_png(path.c_str(), size.x, size.y, channels, bytes.data(), 0) == 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace rimguard::bake
