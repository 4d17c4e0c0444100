#pragma once

#include <string>

#include "engine/host/PixelImage.h"

namespace engine {

class Engine;

// Pictures of a running engine without a visible window (SDL's offscreen driver and Mesa's
// software GL work without a display).
class Screenshot {
 public:
  // Steps `engine` `frames` frames of 1/60 s, then draws it at width x height. The engine's
  // Screen size is width x height meanwhile. A HostError when no GL context can be made.
  static PixelImage Render(Engine& engine, int width, int height, int frames);
  // Render, then write a PNG at `path` (a HostError when it cannot be written).
  static void Capture(Engine& engine, const std::string& path, int width, int height, int frames);
  static void WritePng(const PixelImage& image, const std::string& path);
};

}  // namespace engine
