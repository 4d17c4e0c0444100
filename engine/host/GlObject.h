/*
 * Owns single OpenGL names through one move-only template, with a small kind struct for each
 * object type supplying the create and delete calls. A name is made in the constructor and deleted
 * in the destructor or when another owner is moved in; 0 marks an owner that holds nothing. A GL
 * context must therefore be current both when an owner is made and when one still holding a name
 * goes away.
 */
#pragma once

#include <utility>

#include "engine/host/Gl.h"

namespace engine {

// One GL object name, made with its owner and deleted with it, so a pass that throws half
// built leaks nothing. Moved, never copied: two owners would delete it twice.
template <class Kind>
class GlObject {
 public:
  GlObject() { Kind::Make(1, &name_); }
  ~GlObject() { Release(); }
  // The source is left at 0, so its destructor deletes nothing.
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    // Without this check a self-move would delete the name it is meant to keep.
    if (this != &other) {
      Release();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint name() const { return name_; }

 private:
  void Release() {
    if (name_ != 0) Kind::Delete(1, &name_);
    name_ = 0;
  }

  GLuint name_ = 0;
};

// Make and Delete have the same signature in each kind, which lets GlObject call them without
// knowing the object type.
struct GlBufferKind {
  static void Make(GLsizei count, GLuint* names) { glGenBuffers(count, names); }
  static void Delete(GLsizei count, const GLuint* names) { glDeleteBuffers(count, names); }
};
struct GlVertexArrayKind {
  static void Make(GLsizei count, GLuint* names) { glGenVertexArrays(count, names); }
  static void Delete(GLsizei count, const GLuint* names) { glDeleteVertexArrays(count, names); }
};
struct GlTextureKind {
  static void Make(GLsizei count, GLuint* names) { glGenTextures(count, names); }
  static void Delete(GLsizei count, const GLuint* names) { glDeleteTextures(count, names); }
};

struct GlFramebufferKind {
  static void Make(GLsizei count, GLuint* names) { glGenFramebuffers(count, names); }
  static void Delete(GLsizei count, const GLuint* names) { glDeleteFramebuffers(count, names); }
};
struct GlRenderbufferKind {
  static void Make(GLsizei count, GLuint* names) { glGenRenderbuffers(count, names); }
  static void Delete(GLsizei count, const GLuint* names) { glDeleteRenderbuffers(count, names); }
};

using GlBuffer = GlObject<GlBufferKind>;
using GlVertexArray = GlObject<GlVertexArrayKind>;
using GlTexture = GlObject<GlTextureKind>;
using GlFramebuffer = GlObject<GlFramebufferKind>;
using GlRenderbuffer = GlObject<GlRenderbufferKind>;

}  // namespace engine
