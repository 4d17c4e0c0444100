#pragma once

#include <optional>
#include <string>

#include "engine/host/HostError.h"
#include "engine/host/Window.h"

namespace hosttest {

// Empty when this machine can make a GL 3.3 context (offscreen), else why not; GL tests skip
// on the latter only, so a broken shader still fails them.
inline const std::string& NoGlReason() {
  static const std::string reason = [] {
    try {
      engine::WindowOptions options;
      options.visible = false;
      options.offscreen = true;
      engine::Window window(options);
      return std::string();
    } catch (const engine::HostError& error) {
      return std::string(error.what());
    }
  }();
  return reason;
}

}  // namespace hosttest
