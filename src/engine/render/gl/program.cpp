#include "engine/render/gl/program.h"

#include <array>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/log.h"

namespace rimguard::gl {
namespace {

// Compiles the stage and attaches it to the program; returns it, for Release() once linked.
GLuint Attach(GLuint program, GLenum stage, const std::string& path, std::string_view prelude) {
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, Asset(path));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  // A lost context answers no question, and so leaves this as it is.
  GLint compiled = GL_TRUE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> log{};
  if (compiled == GL_FALSE) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  if (compiled == GL_FALSE && glIsShader(shader)) Fatal(fmt::format("{}: {}", path, log.data()));
  glAttachShader(program, shader);
  return shader;
}

// A linked program needs its stage no more; a driver frees its source and compiled form only once
// nothing holds it, and a software renderer keeps those in the process's memory. The stage is
// detached by its own name: a deleted one can no longer be asked of the program in a browser.
void Release(GLuint program, GLuint shader) {
  glDetachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view name, std::string_view prelude) : id_(glCreateProgram()) {
  const std::array<GLuint, 2> stages = {
      Attach(id_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), prelude),
      Attach(id_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), prelude)};
  glLinkProgram(id_);
  ++built_;
  for (const GLuint stage : stages) Release(id_, stage);

  GLint linked = GL_TRUE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE || !glIsProgram(id_)) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
  Fatal(fmt::format("shaders/{}: {}", name, log.data()));
}

void Program::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
  if (values.empty()) return;
  glUniform4fv(Find(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

GLint Program::Find(const char* uniform) {
  const auto [entry, isNew] = locations_.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(id_, uniform);
  return entry->second;
}

}  // namespace rimguard::gl
