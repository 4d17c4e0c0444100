#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/host/SdlSession.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  int width = 585;
  int height = 1260;
  std::string title = "Hoops Run";
  bool visible = true;
  bool vsync = true;
  // Render without a display even when there is one (screenshots).
  bool offscreen = false;
};

// A portrait, resizable, high-DPI aware window with an OpenGL 3.3 core context made current.
// Without a display it falls back to SDL's offscreen driver, so rendering still works.
class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In SDL's window units (what mouse events use).
  glm::ivec2 size() const;
  // In pixels (what GL draws and the engine's Screen reports).
  glm::ivec2 drawableSize() const;
  // In window units; SDL reports the change as a size event.
  void Resize(glm::ivec2 size);
  void Swap();
  // False when the driver refused the swap interval (the loop then paces itself).
  bool vsync() const { return vsync_; }
  std::uint32_t id() const;

 private:
  SdlSession session_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine
