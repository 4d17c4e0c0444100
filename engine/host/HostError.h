#pragma once

#include <stdexcept>

namespace engine {

// The window, the GL context or the audio device could not be made.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
