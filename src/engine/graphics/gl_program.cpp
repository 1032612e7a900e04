/*
 * Builds a program from two shader sources. Neither stage's compile status is read: a stage that
 * fails to compile makes the link fail, and that is where the exception arises.
 */
#include "engine/graphics/gl_program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace zen {
namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GLuint LinkProgram(const char* vertexShader, const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexShader);
  Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver rejects the shader: {}", reason.data()));
}

}  // namespace zen
