/*
 * Compiles the two stages, links them into one program and owns it until destruction, logging the
 * driver's message when a step fails. GL calls run throughout, so the context must be current even
 * in the destructor.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/core/Debug.h"

namespace engine {

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

GLuint GlProgram::Compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // A length of 0 still gives one zero byte, so the message below ends properly.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Debug::Log("GlProgram '" + name + "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " shader does not compile: " + log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool GlProgram::Build(const std::string& name, const char* vertexSource,
                      const char* fragmentSource) {
  GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages have been compiled by now, so one run logs the errors of both; the survivor is
  // freed here.
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion and go when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    Debug::Log("GlProgram '" + name + "': does not link: " + log);
    glDeleteProgram(program_);
    // Zero keeps the destructor from deleting the name again.
    program_ = 0;
    return false;
  }
  return true;
}

}  // namespace engine
