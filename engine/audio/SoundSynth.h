#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// Turns a recipe into mono 16-bit samples at 44.1 kHz, normalised to the recipe's peak.
class SoundSynth {
 public:
  static constexpr int kSampleRate = 44100;

  // `variant` is 0 for a single sound, else 1 .. recipe.variants.
  static std::vector<std::int16_t> Render(const SoundRecipe& recipe, int variant);
};

}  // namespace engine
