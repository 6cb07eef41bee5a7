#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine {

// One linked OpenGL shader program built from vertex and fragment source. Sources are
// written to GLSL 3.30 with bodies that port unchanged to GLSL ES 3.00.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure logs the program's name and the compiler's message.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  // Makes it the current program.
  void Use() const { glUseProgram(program_); }
  // The location of a uniform (-1 when the program has none of that name).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  GLuint Compile(const std::string& name, GLenum stage, const char* source);
  GLuint program_ = 0;
};

}  // namespace engine
