/*
 * Builds six fixed particle effects and hands them out by name. Each builder overrides the
 * defaults of ParticleSettings where its effect differs, so changing a default also changes the
 * presets that leave it unset.
 */
#include "engine/render/ParticlePresets.h"

#include <array>
#include <utility>

namespace engine {
namespace {

ParticleSettings Confetti() {
  ParticleSettings s;
  s.duration = 1.5f;
  s.burstCount = 120;
  // The default rate is 10 per second, so burst effects must set zero to emit nothing after the
  // burst.
  s.emissionRate = 0;
  s.lifetime = 2.5f;
  s.startSpeed = 9;
  s.startSize = 0.15f;
  s.gravity = 0.35f;
  s.drag = 0.8f;
  // White leaves the random colours below untinted, since the two are multiplied; only the alpha
  // fades, to 0.6.
  s.colorStart = {1, 1, 1, 1};
  s.colorEnd = {1, 1, 1, 0.6f};
  s.angle = 35;
  s.colors = {{1, 0.25f, 0.3f, 1},
              {1, 0.85f, 0.2f, 1},
              {0.3f, 0.8f, 1, 1},
              {0.45f, 1, 0.4f, 1},
              {0.9f, 0.4f, 1, 1}};
  s.maxParticles = 150;
  return s;
}

ParticleSettings Hit() {
  ParticleSettings s;
  s.duration = 0.2f;
  s.burstCount = 16;
  s.emissionRate = 0;
  s.lifetime = 0.35f;
  s.startSpeed = 6;
  s.startSize = 0.25f;
  s.drag = 3;
  s.colorStart = {1, 0.95f, 0.7f, 1};
  s.colorEnd = {1, 0.6f, 0.2f, 0};
  s.sizeEnd = 0.3f;
  s.shape = ParticleShape::Sphere;
  s.maxParticles = 32;
  return s;
}

ParticleSettings Explosion() {
  ParticleSettings s;
  s.duration = 0.3f;
  s.burstCount = 60;
  s.emissionRate = 0;
  s.lifetime = 0.9f;
  s.startSpeed = 8;
  s.startSize = 0.6f;
  // Negative gravity makes the particles drift upwards.
  s.gravity = -0.1f;
  s.drag = 2.5f;
  s.colorStart = {1, 0.8f, 0.3f, 1};
  s.colorEnd = {0.35f, 0.3f, 0.3f, 0};
  // Particles grow from 0.6 to 1.32 as they fade out.
  s.sizeEnd = 2.2f;
  s.shape = ParticleShape::Sphere;
  s.radius = 0.3f;
  s.maxParticles = 80;
  return s;
}

ParticleSettings Sparkles() {
  ParticleSettings s;
  s.duration = 1;
  s.loop = true;
  s.emissionRate = 25;
  s.lifetime = 0.8f;
  s.startSpeed = 0.6f;
  s.startSize = 0.12f;
  s.colorStart = {1, 1, 0.75f, 1};
  s.colorEnd = {1, 0.9f, 0.4f, 0};
  s.sizeEnd = 0.2f;
  s.shape = ParticleShape::Sphere;
  s.radius = 0.6f;
  // At 25 per second and 0.8 seconds of life about 20 particles are alive at once, well under this
  // cap.
  s.maxParticles = 40;
  return s;
}

ParticleSettings Wind() {
  ParticleSettings s;
  s.duration = 1;
  s.loop = true;
  s.emissionRate = 30;
  s.lifetime = 0.7f;
  s.startSpeed = 14;
  s.startSize = 0.08f;
  s.colorStart = {1, 1, 1, 0.7f};
  s.colorEnd = {1, 1, 1, 0};
  s.sizeEnd = 0.5f;
  s.angle = 4;
  s.radius = 1.5f;
  s.maxParticles = 40;
  return s;
}

ParticleSettings Tornado() {
  ParticleSettings s;
  s.duration = 1;
  s.loop = true;
  s.emissionRate = 80;
  s.lifetime = 1.2f;
  s.startSpeed = 3;
  s.startSize = 0.3f;
  s.gravity = -0.2f;
  // Over a life of 1.2 seconds this is 648 degrees, or 1.8 turns about the emitter.
  s.orbitalSpeed = 540;
  s.colorStart = {0.85f, 0.85f, 0.9f, 0.8f};
  s.colorEnd = {0.7f, 0.7f, 0.75f, 0};
  s.sizeEnd = 2;
  s.angle = 20;
  s.radius = 0.5f;
  // About 96 particles are alive at once (80 per second for 1.2 seconds), so a higher rate or
  // lifetime may need a larger cap.
  s.maxParticles = 120;
  return s;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so returned pointers stay
// valid and callers share the same settings. Names must match exactly, including case.
const ParticleSettings* ParticlePresets::Find(std::string_view name) {
  static const std::array<std::pair<std::string_view, ParticleSettings>, 6> presets = {{
      {"Confetti", Confetti()},
      {"Hit", Hit()},
      {"Explosion", Explosion()},
      {"Sparkles", Sparkles()},
      {"Wind", Wind()},
      {"Tornado", Tornado()},
  }};
  for (const auto& [presetName, settings] : presets)
    if (presetName == name) return &settings;
  return nullptr;
}

}  // namespace engine
