#include "engine/core/Screen.h"

namespace engine {
namespace {
// Headless runs use the reference portrait screen.
int screenWidth = 1248;
int screenHeight = 2688;
}  // namespace

int Screen::width() {
  return screenWidth;
}
int Screen::height() {
  return screenHeight;
}
void Screen::SetSize(int width, int height) {
  if (width > 0 && height > 0) {
    screenWidth = width;
    screenHeight = height;
  }
}

}  // namespace engine
