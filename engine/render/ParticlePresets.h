#pragma once

#include <string_view>

#include "engine/render/ParticleSettings.h"

namespace engine {

// The named effects designers pick by name: Confetti, Hit, Explosion, Sparkles, Wind,
// Tornado.
class ParticlePresets {
 public:
  // The preset of that name, or nullptr.
  static const ParticleSettings* Find(std::string_view name);
};

}  // namespace engine
