#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A directional light shining along its object's forward (+z).
class Light final : public RenderComponent<Light> {
  ENGINE_COMPONENT(Light, RenderComponent<Light>);

 public:
  glm::vec4 color{1, 0.96f, 0.9f, 1};
  float intensity = 1;

  static void Reflect(TypeBuilder<Light>& t);

  glm::vec3 direction() const;
};

}  // namespace engine
