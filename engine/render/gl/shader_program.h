#pragma once
// A linked GLSL program with cached uniform locations. Sources are written once in
// GLSL ES 3.00 style and get the version line of the context (ES 3.00 or desktop 3.30).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/gl/gl_api.h"

namespace sc::gl {

enum class GlslDialect { Es300, Core330 };

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // `defines` goes right after the version header ("#define SKINNED 1\n").
  bool Build(GlslDialect dialect, std::string_view name, std::string_view vertex, std::string_view fragment,
             std::string_view defines, std::string& error);
  void Release();
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  // `uniform` must be a string literal.
  GLint Location(const char* uniform);
  void Set(const char* u, float v) { glUniform1f(Location(u), v); }
  void Set(const char* u, int v) { glUniform1i(Location(u), v); }
  void Set(const char* u, const Vector2& v) { glUniform2f(Location(u), v.x, v.y); }
  void Set(const char* u, const Vector3& v) { glUniform3f(Location(u), v.x, v.y, v.z); }
  void Set(const char* u, const Vector4& v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
  void Set(const char* u, const Color& c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
  void Set(const char* u, const Matrix4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, &m[0][0]); }
  void Set(const char* u, const glm::mat3& m) { glUniformMatrix3fv(Location(u), 1, GL_FALSE, &m[0][0]); }

 private:
  GLuint id_ = 0;
  // Keyed by the literal's address: uniforms are always named by string literals.
  std::unordered_map<const char*, GLint> locations_;
};

}  // namespace sc::gl
