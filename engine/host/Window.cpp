/*
 * Opens an SDL window with a current OpenGL context and wraps its sizing and buffer swaps. The
 * constructor requests context attributes, creates the window, then the context, and finally
 * settles the swap interval, which needs a current context. Failure to get a window or context
 * throws HostError; missing vsync only logs a warning.
 */
#include "engine/host/Window.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/host/HostError.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// WebGL2. The page sets the canvas size in pixels itself (Resize), so no high-DPI scaling.
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

// SDL reads these attributes when the window and context are created, so they must be set before
// both.
void RequestCoreProfile() {
#ifdef __EMSCRIPTEN__
  // WebGL2 corresponds to OpenGL ES 3.0, hence the ES profile.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

Window::Window(const WindowOptions& options) : session_(options.offscreen) {
  RequestCoreProfile();
  Uint32 flags = kWindowFlags;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) throw HostError(std::string("no window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // Copied before the window is destroyed, as further SDL calls may replace the message. The
    // destructor does not run when a constructor throws, so the window is released here.
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw HostError("no OpenGL 3.3 core context: " + error);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // True only when vsync was asked for and SDL accepted it by returning 0.
  vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (options.vsync && !vsync_) Log::Warning(std::string("vsync not available: ") + SDL_GetError());
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
}

// The context goes before its window; session_, declared first, is destroyed after both.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Resize(glm::ivec2 size) {
  SDL_SetWindowSize(window_, size.x, size.y);
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

}  // namespace engine
