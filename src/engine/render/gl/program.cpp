#include "engine/render/gl/program.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/hash.h"
#include "engine/core/log.h"

namespace rimguard::gl {
namespace {

// What a kept program's bytes begin with: the driver's name for their format, and a hash of
// them, which tells bytes that were cut short or damaged before the driver is given them.
struct KeptHeader {
  std::uint64_t hash = 0;
  std::uint32_t format = 0;
  std::uint32_t unused = 0;
};

std::string SourceOf(const std::string& path, std::string_view prelude) {
  return fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude,
                     Asset(path));
}

// What a program is kept under: the driver that made it and the texts it was made from, so that
// another driver, or a changed shader, compiles it again.
std::string KeyOf(const std::string& vertex, const std::string& fragment) {
  std::string key;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    key.append(text ? text : "").push_back('\n');
  }
  return key.append(vertex).append(1, '\0').append(fragment);
}

// Compiles the stage and attaches it to the program; returns it, for Release() once linked.
GLuint Attach(GLuint program, GLenum stage, const std::string& path, const std::string& source) {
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
  const std::string vertexPath = fmt::format("shaders/{}.vert", name);
  const std::string fragmentPath = fmt::format("shaders/{}.frag", name);
  const std::string vertex = SourceOf(vertexPath, prelude);
  const std::string fragment = SourceOf(fragmentPath, prelude);
  const std::string key = store_ ? KeyOf(vertex, fragment) : std::string();
  ++built_;
  if (store_ && Load(key)) return;

  ++compiled_;
  const std::array<GLuint, 2> stages = {Attach(id_, GL_VERTEX_SHADER, vertexPath, vertex),
                                        Attach(id_, GL_FRAGMENT_SHADER, fragmentPath, fragment)};
  if (store_) glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(id_);
  for (const GLuint stage : stages) Release(id_, stage);

  GLint linked = GL_TRUE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE && store_) Keep(key);
  if (linked == GL_TRUE || !glIsProgram(id_)) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
  Fatal(fmt::format("shaders/{}: {}", name, log.data()));
}

// A driver may refuse what it made itself, after an update say; the program is then compiled.
bool Program::Load(const std::string& key) {
  const std::optional<std::string> kept = store_->Load(key);
  KeptHeader header;
  if (!kept || kept->size() <= sizeof header) return false;
  std::memcpy(&header, kept->data(), sizeof header);
  const std::string_view bytes = std::string_view(*kept).substr(sizeof header);
  if (Hash64(bytes) != header.hash) return false;
  glProgramBinary(id_, header.format, bytes.data(), static_cast<GLsizei>(bytes.size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  // A format the driver no longer reads is an error of this call, not of the next one's.
  if (linked == GL_FALSE) glGetError();
  return linked == GL_TRUE;
}

// A driver that cannot hand its programs out says their length is 0.
void Program::Keep(const std::string& key) {
  GLint length = 0;
  glGetProgramiv(id_, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::string kept(sizeof(KeptHeader) + static_cast<std::size_t>(length), '\0');
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(id_, length, &written, &format, kept.data() + sizeof(KeptHeader));
  if (written <= 0) return;
  kept.resize(sizeof(KeptHeader) + static_cast<std::size_t>(written));
  KeptHeader header{.format = format};
  header.hash = Hash64(std::string_view(kept).substr(sizeof header));
  std::memcpy(kept.data(), &header, sizeof header);
  store_->Keep(key, kept);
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
