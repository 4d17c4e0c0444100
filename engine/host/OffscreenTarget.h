#pragma once

#include <epoxy/gl.h>

#include "engine/host/PixelImage.h"

namespace engine {

// A framebuffer with colour and depth of a fixed size, to render without showing anything.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  void Bind() const;
  // What was drawn, rows from the top.
  PixelImage Read() const;

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace engine
