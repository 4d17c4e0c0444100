/*
 * Steps an engine, draws its last state into an offscreen target and hands back the pixels, or
 * writes them to a PNG. A hidden window supplies the GL context and lives just as long as one
 * Render call.
 */
#include "engine/host/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/frame/Engine.h"
#include "engine/host/HostError.h"
#include "engine/host/OffscreenTarget.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {
namespace {

constexpr float kFrameDelta = 1.0f / 60.0f;

// Puts the Screen size back when the picture is done.
class ScreenSizeScope {
 public:
  // The initializers save the old size before the body replaces it.
  ScreenSizeScope(int width, int height) : width_(Screen::width()), height_(Screen::height()) {
    Screen::SetSize(width, height);
  }
  ~ScreenSizeScope() { Screen::SetSize(width_, height_); }

 private:
  int width_;
  int height_;
};

}  // namespace

PixelImage Screenshot::Render(Engine& engine, int width, int height, int frames) {
  if (width <= 0 || height <= 0) throw HostError("a screenshot needs a positive size");
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.visible = false;
  options.vsync = false;
  options.offscreen = true;
  // The target and the renderer need this context, so the window comes first; locals die in
  // reverse order, which frees them before it.
  Window window(options);
  ScreenSizeScope screen(width, height);
  // With 30 frames the engine moves on half a second; with 0 it is drawn as it stands.
  for (int frame = 0; frame < frames; ++frame) engine.Step(kFrameDelta);
  OffscreenTarget target(width, height);
  Renderer renderer;
  target.Bind();
  renderer.Render(engine, width, height);
  return target.Read();
}

void Screenshot::Capture(Engine& engine, const std::string& path, int width, int height,
                         int frames) {
  WritePng(Render(engine, width, height, frames), path);
}

void Screenshot::WritePng(const PixelImage& image, const std::string& path) {
  // Rows are packed RGBA bytes, so a 100 pixel row has a stride of 400.
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4))
    throw HostError("cannot write the screenshot '" + path + "'");
}

}  // namespace engine
