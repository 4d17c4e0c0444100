#pragma once

#include <cstdint>

namespace engine {

// Keeps SDL initialised while any window or audio device of the process lives. The first
// session picks the video driver: SDL's own choice with a display, the offscreen (EGL) driver
// without one or when asked for.
class SdlSession {
 public:
  explicit SdlSession(bool preferOffscreen = false);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace engine
