#include "engine/render/gl/objects.h"

#include <algorithm>
#include <cmath>

namespace rimguard::gl {
namespace {

// OpenGL takes offsets into a buffer in the guise of pointers.
const void* AsPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                          static_cast<GLsizei>(vertexSize), AsPointer(attribute.offset));
  }
}

void Geometry::UploadBytes(const void* vertices, std::size_t size, std::span<const GLuint> indices,
                           GLenum usage) {
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), vertices, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), usage);
}

void Geometry::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(array_.id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 AsPointer(firstIndex * sizeof(GLuint)));
}

Texture2d::Texture2d(const TextureDef& def)
    : layout_(def.format == GL_R8 ? GL_RED : GL_RGBA), mipmaps_(def.mipmaps) {
  const int levels = mipmaps_ ? 1 + std::ilogb(std::max(def.size.x, def.size.y)) : 1;
  const GLint wrap = def.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, id());
  glTexStorage2D(GL_TEXTURE_2D, levels, def.format, def.size.x, def.size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (def.pixels != nullptr) Update({0, 0}, def.size, def.pixels);
}

void Texture2d::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout_, GL_UNSIGNED_BYTE,
                  pixels);
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2d::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace rimguard::gl
