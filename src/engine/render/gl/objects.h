#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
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

// Vertices and 32-bit indices.
class Geometry {
 public:
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  template <class V>
  void Upload(const std::vector<V>& vertices, const std::vector<GLuint>& indices,
              GLenum usage = GL_STREAM_DRAW) {
    UploadBytes(vertices.data(), vertices.size() * sizeof(V), indices, usage);
  }
  void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  void UploadBytes(const void* vertices, std::size_t size, std::span<const GLuint> indices,
                   GLenum usage);

  Name array_{glGenVertexArrays, glDeleteVertexArrays};
  Name vertices_{glGenBuffers, glDeleteBuffers};
  Name indices_{glGenBuffers, glDeleteBuffers};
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
