/*
 * Takes the frame's directional light from the first listed Light with a usable direction, and
 * keeps the built-in sun when there is none.
 */
#include "engine/host/SceneLight.h"

#include <glm/geometric.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {
constexpr float kDirectShare = 0.75f;  // of a light's colour; the sky adds the rest
}

SceneLight SceneLight::From(const RenderWorld& world) {
  SceneLight light;
  light.direction = glm::normalize(light.direction);
  for (const Light* source : world.All<Light>()) {
    const glm::vec3 direction = source->direction();
    // Normalizing a zero vector gives NaN, so such a light is passed over for the next.
    if (glm::length(direction) < 1e-6f) continue;
    light.direction = glm::normalize(direction);
    light.color = glm::vec3(source->color) * source->intensity * kDirectShare;
    break;
  }
  return light;
}

}  // namespace engine
