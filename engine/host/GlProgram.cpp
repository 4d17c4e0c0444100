/*
 * Builds a GL program from two shader sources and sets uniforms on it. The constructor compiles
 * both stages, links them and throws a HostError with the driver's log if a stage or the link
 * fails. Each source gets the platform's version header in front, so the sources themselves must
 * not carry a #version line. The Set overloads name a location but no program: they write to the
 * program in use, so Use has to be called first.
 */
#include "engine/host/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/host/HostError.h"

namespace engine {
namespace {

// The same shader sources for OpenGL 3.3 core and for WebGL2 (GLSL ES 3.00).
#ifdef __EMSCRIPTEN__
constexpr const char* kVersion =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating zero. Without a log it is 0, and the single zero byte then
  // gives an empty string.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource)
    : name_(name) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here; GL frees it when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    const std::string log = InfoLog(program_, true);
    // The destructor does not run when a constructor throws, so the program is deleted here, after
    // its log is read.
    glDeleteProgram(program_);
    throw HostError("shader '" + name_ + "' does not link: " + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(program_);
}

GLuint GlProgram::Compile(GLenum stage, const char* source) const {
  const GLuint shader = glCreateShader(stage);
  // GL joins the strings in order, and #version must come before any other code.
  const char* sources[] = {kVersion, source};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw HostError("shader '" + name_ + "' does not compile: " + log);
  }
  return shader;
}

// GL_FALSE because glm already stores matrices column by column, as GL expects. GL silently
// ignores location -1, which Uniform returns for a name the program does not use.
void GlProgram::Set(GLint location, const glm::mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec4& value) {
  glUniform4fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec3& value) {
  glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec2& value) {
  glUniform2fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, float value) {
  glUniform1f(location, value);
}
// Samplers take their texture unit through this overload; GL rejects a float for them.
void GlProgram::Set(GLint location, int value) {
  glUniform1i(location, value);
}

}  // namespace engine
