#pragma once

#include "engine/host/Gl.h"

#include "engine/host/GlObject.h"
#include "engine/host/PixelImage.h"

namespace engine {

// A framebuffer with colour and depth of a fixed size, to render without showing anything.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);

  void Bind() const;
  // What was drawn, rows from the top.
  PixelImage Read() const;

 private:
  int width_;
  int height_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
};

}  // namespace engine
