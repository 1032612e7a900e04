#pragma once

#include <GLES3/gl3.h>

namespace zen {

/// Compiles and links a program for the current context. Throws, with the driver's reason, if it cannot.
GLuint LinkProgram(const char* vertexShader, const char* fragmentShader);

}  // namespace zen
