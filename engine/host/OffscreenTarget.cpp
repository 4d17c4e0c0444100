/*
 * Renders into a pair of renderbuffers, colour and depth, instead of the window. The constructor
 * allocates and checks them, Bind directs drawing to them, and Read copies the colour back to
 * memory. Read leaves the framebuffer bound for reading.
 */
#include "engine/host/OffscreenTarget.h"

#include <algorithm>
#include <string>

#include "engine/host/HostError.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glBindRenderbuffer(GL_RENDERBUFFER, color_.name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.name());
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Unbinding comes before the check so that a throw does not leave the incomplete framebuffer
  // bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw HostError("offscreen framebuffer incomplete: status " + std::to_string(status));
}

void OffscreenTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
}

// The image is flipped in place by swapping rows from both ends: with height 5, rows 0 and 4, then
// 1 and 3, while row 2 stays.
PixelImage OffscreenTarget::Read() const {
  PixelImage image;
  image.width = width_;
  image.height = height_;
  const auto rowBytes = static_cast<std::size_t>(width_) * 4;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
  // Rows in the image have no padding. An alignment of 8 left set elsewhere would pad a 3-pixel
  // row from 12 bytes to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL reads rows bottom to top.
  for (int row = 0; row < height_ / 2; ++row)
    std::swap_ranges(
        image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
        image.rgba.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes),
        image.rgba.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - row) * rowBytes));
  return image;
}

}  // namespace engine
