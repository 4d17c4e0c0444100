#pragma once

namespace engine {

// Size of the window (or of the headless screen) in pixels.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
