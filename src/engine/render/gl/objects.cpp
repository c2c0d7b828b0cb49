/*
 * Sets up vertex arrays, buffers and textures, and fills them. A Geometry records its vertex
 * layout once, when made; each upload then replaces the contents of both buffers, and a draw needs
 * only the vertex array. A Texture2d gets storage of a fixed size and, if there are pixels, fills
 * each mipmap level from the one before it. All of this works through OpenGL's current bindings,
 * so the order of the bind calls matters.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rimguard::gl {
namespace {

// OpenGL takes offsets into a buffer in the guise of pointers.
const void* AsPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// The next level of a mipmap: each texel the mean of the two by two above it, as OpenGL shrinks
// one. Made here, because a software driver takes a tenth of a second over each.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* pixels, glm::ivec2 size, int channels) {
  const glm::ivec2 half = glm::max(size / 2, 1);
  std::vector<std::uint8_t> shrunk;
  shrunk.reserve(static_cast<std::size_t>(half.x) * half.y * channels);
  const auto row = [&](int y) {
    // The clamp acts only on a picture one texel high, whose single row then serves as both top
    // and bottom.
    return pixels + static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x * channels;
  };
  for (int y = 0; y < half.y; ++y) {
    const std::uint8_t* top = row(2 * y);
    const std::uint8_t* bottom = row(2 * y + 1);
    for (int x = 0; x < half.x; ++x) {
      const int left = 2 * x * channels;
      const int right = std::min(2 * x + 1, size.x - 1) * channels;
      for (int c = 0; c < channels; ++c) {
        // Adding 2 rounds to the nearest: a sum of 7 gives 2, and four texels of 255 give 1022 / 4
        // = 255.
        const int sum = top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
        shrunk.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
      }
    }
  }
  return shrunk;
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  // The vertex array remembers this binding, so it must already be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Ties the attribute to the buffer now bound to GL_ARRAY_BUFFER; later uploads refill that
    // same buffer, so the layout stays valid.
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                          static_cast<GLsizei>(vertexSize), AsPointer(attribute.offset));
  }
}

void Geometry::UploadBytes(const void* vertices, std::size_t size,
                           std::span<const std::byte> indices, GLenum usage) {
  // Brings the index buffer back with it; the vertex buffer is not part of that state and is bound
  // separately.
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), vertices, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), usage);
}

void Geometry::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(array_.id());
  // The offset is in bytes: with 16-bit indices, index 6 starts at byte 12.
  const std::size_t indexSize = indexType_ == GL_UNSIGNED_INT ? sizeof(GLuint) : sizeof(GLushort);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType_,
                 AsPointer(firstIndex * indexSize));
}

Texture2d::Texture2d(const TextureDef& def) {
  const GLenum layout = def.format == GL_R8 ? GL_RED : GL_RGBA;
  // Levels run down to 1 by 1: for 256 by 64, ilogb gives 8, so there are 9.
  const int levels = def.mipmaps ? 1 + std::ilogb(std::max(def.size.x, def.size.y)) : 1;
  const GLint wrap = def.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, id());
  glTexStorage2D(GL_TEXTURE_2D, levels, def.format, def.size.x, def.size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  def.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Storage alone is enough for a texture that is drawn into; depth formats must leave here, as
  // the upload below knows only colour bytes.
  if (def.pixels == nullptr) return;

  // Rows are tightly packed, while OpenGL by default expects each to start at a multiple of 4
  // bytes, which a one-channel row 5 wide would break.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int channels = layout == GL_RED ? 1 : 4;
  const auto* level = static_cast<const std::uint8_t*>(def.pixels);
  std::vector<std::uint8_t> shrunk;
  glm::ivec2 size = def.size;
  for (int i = 0; i < levels; ++i) {
    glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, size.x, size.y, layout, GL_UNSIGNED_BYTE, level);
    if (i + 1 == levels) break;
    // From the second pass on, `level` points into `shrunk`: HalfSize has finished reading it
    // before the assignment replaces the buffer, and `level` must then be pointed at the new one.
    shrunk = HalfSize(level, size, channels);
    level = shrunk.data();
    size = glm::max(size / 2, 1);
  }
}

void Texture2d::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id());
  // Later glBindTexture calls, such as the constructor's, act on the active unit, so unit 0 is
  // restored.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace rimguard::gl
