/*
 * Turns a vertex and a fragment source into one linked GL program and caches its uniform
 * locations. Build compiles both stages behind the same head, links them, and on failure returns
 * false with the driver's log in `error` and no program held. Locations belong to one link, so
 * Release empties the cache together with the id. The GL calls need a current context, the delete
 * in the destructor included.
 */
#include "engine/render/gl/shader_program.h"

#include <fmt/format.h>

#include <vector>

namespace sc::gl {
namespace {

std::string Header(GlslDialect d) {
  // GLSL wants #version ahead of any other code, so this text leads and the defines follow. ES
  // fragment shaders have no default float precision.
  return d == GlslDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                 : "#version 330 core\n";
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so an empty log still reads as a terminated string.
    std::vector<char> buf(static_cast<size_t>(std::max(len, 1)));
    glGetShaderInfoLog(s, len, nullptr, buf.data());
    log = buf.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
  if (id_) glDeleteProgram(id_);
  id_ = 0;
  locations_.clear();
}

bool ShaderProgram::Build(GlslDialect dialect, std::string_view name, std::string_view vertex,
                          std::string_view fragment, std::string_view defines, std::string& error) {
  Release();
  const std::string head = Header(dialect) + std::string(defines);
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, head + std::string(vertex), log);
  if (!vs) {
    error = fmt::format("shader '{}' (vertex) does not compile: {}", name, log);
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, head + std::string(fragment), log);
  if (!fs) {
    glDeleteShader(vs);
    error = fmt::format("shader '{}' (fragment) does not compile: {}", name, log);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are merely marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> buf(static_cast<size_t>(std::max(len, 1)));
    glGetProgramInfoLog(id_, len, nullptr, buf.data());
    error = fmt::format("shader '{}' does not link: {}", name, buf.data());
    Release();
    return false;
  }
  return true;
}

GLint ShaderProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint loc = glGetUniformLocation(id_, uniform);
  // A uniform missing from the program is cached too, as -1, which glUniform calls silently
  // ignore.
  locations_.emplace(uniform, loc);
  return loc;
}

}  // namespace sc::gl
