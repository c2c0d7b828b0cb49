#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

// Owners of OpenGL objects. Only for the source files of the engine that draw.
namespace rimguard::gl {

// Makes one object, and deletes it.
class Name {
 public:
  using Generate = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Name(Generate generate, Delete destroy) : destroy_(destroy) { generate(1, &id_); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { destroy_(1, &id_); }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  Delete destroy_;
};

// A field of a vertex. The n-th in a list feeds `layout(location = n)`. Bytes arrive as 0 to 1
// when `normalized`.
struct Attribute {
  int components = 3;
  std::size_t offset = 0;
  GLenum type = GL_FLOAT;
  bool normalized = false;
};

// Vertices and indices of 32 or 16 bits, as the last upload gave them.
class Geometry {
 public:
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  template <class V, class I>
  void Upload(const std::vector<V>& vertices, const std::vector<I>& indices,
              GLenum usage = GL_STREAM_DRAW) {
    static_assert(std::is_same_v<I, GLuint> || std::is_same_v<I, GLushort>);
    indexType_ = std::is_same_v<I, GLuint> ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    UploadBytes(vertices.data(), vertices.size() * sizeof(V), std::as_bytes(std::span(indices)),
                usage);
  }
  void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  void UploadBytes(const void* vertices, std::size_t size, std::span<const std::byte> indices,
                   GLenum usage);

  Name array_{glGenVertexArrays, glDeleteVertexArrays};
  Name vertices_{glGenBuffers, glDeleteBuffers};
  Name indices_{glGenBuffers, glDeleteBuffers};
  GLenum indexType_ = GL_UNSIGNED_INT;
};

struct TextureDef {
  glm::ivec2 size{1};
  // GL_RGBA8, GL_R8 or a depth format.
  GLenum format = GL_RGBA8;
  // Tightly packed bytes, or null.
  const void* pixels = nullptr;
  bool mipmaps = false;
  bool repeats = false;
};

// Filters linearly. Making or updating one leaves it bound.
class Texture2d {
 public:
  explicit Texture2d(const TextureDef& def);

  void Bind(int unit = 0) const;
  GLuint id() const { return name_.id(); }

 private:
  Name name_{glGenTextures, glDeleteTextures};
};

}  // namespace rimguard::gl
