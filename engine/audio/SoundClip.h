#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Mono 16-bit samples of one sound effect.
struct SoundClip {
  std::vector<std::int16_t> samples;
  int sampleRate = 44100;

  float seconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
  }
};

}  // namespace engine
