#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/EnumNames.h"

namespace engine {

// Cone: out of the object's forward (+z) within `angle` degrees, from a disc of `radius`.
// Sphere: every way, from inside a ball of `radius`.
enum class ParticleShape { Cone, Sphere };

// Everything a designer sets on a particle effect; presets are whole sets of these.
struct ParticleSettings {
  float duration = 1;       // seconds of one emission cycle
  bool loop = false;        // start the next cycle when one ends
  bool playOnAwake = true;  // play each time the object is enabled
  int burstCount = 0;       // particles at the start of each cycle
  float emissionRate = 10;  // particles per second during a cycle
  float lifetime = 1;
  float startSpeed = 5;
  float startSize = 0.2f;
  float gravity = 0;       // multiples of 9.81 m/s^2 downwards
  float drag = 0;          // share of the velocity lost per second
  float orbitalSpeed = 0;  // degrees per second about the emitter's vertical axis
  glm::vec4 colorStart{1, 1, 1, 1};
  glm::vec4 colorEnd{1, 1, 1, 0};
  float sizeEnd = 1;  // size at the end of life, as a multiple of the start size
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25;
  float radius = 0.1f;
  // When not empty each particle takes one of these, multiplied with the colour over life.
  std::vector<glm::vec4> colors;
  int maxParticles = 200;  // fixed capacity; emission beyond it is dropped
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleShape, "Cone", "Sphere");
