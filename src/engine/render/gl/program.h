#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/program_store.h"

namespace rimguard::gl {

// The shaders assets/shaders/NAME.vert and NAME.frag. The version line and a default precision are
// put before each, and then `prelude`. A shader that does not compile is fatal.
class Program {
 public:
  explicit Program(std::string_view name, std::string_view prelude = {});
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  void Use() const { glUseProgram(id_); }
  // How many programs have been built, in any context, and how many of those were compiled from
  // their shaders rather than loaded from the store.
  static int built() { return built_; }
  static int compiled() { return compiled_; }
  // Programs built from now on are loaded from `store` where it has them, and kept in it where it
  // has not; none, with nullptr.
  static void KeepIn(ProgramStore* store) { store_ = store; }

  // For the program in use. `uniform` must be a string literal.
  void Set(const char* uniform, int value) { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value);
  void Set(const char* uniform, std::span<const Vec4> values);

 private:
  GLint Find(const char* uniform);
  bool Load(const std::string& key);
  void Keep(const std::string& key);

  static inline int built_ = 0;
  static inline int compiled_ = 0;
  static inline ProgramStore* store_ = nullptr;
  GLuint id_;
  std::unordered_map<const char*, GLint> locations_;
};

}  // namespace rimguard::gl
