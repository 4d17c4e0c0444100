#pragma once

#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "engine/host/Gl.h"

namespace engine {

// A linked vertex + fragment shader pair; a compile or link error is a HostError with the
// driver's log.
class GlProgram {
 public:
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  static void Set(GLint location, const glm::mat4& value);
  static void Set(GLint location, const glm::vec4& value);
  static void Set(GLint location, const glm::vec3& value);
  static void Set(GLint location, const glm::vec2& value);
  static void Set(GLint location, float value);
  static void Set(GLint location, int value);

 private:
  GLuint Compile(GLenum stage, const char* source) const;

  std::string name_;
  GLuint program_ = 0;
};

}  // namespace engine
