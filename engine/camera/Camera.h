#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// The lens the renderer draws through, from its object's transform (left-handed, looking
// along +z). A camera brain on the same object drives the transform and the field of view.
class Camera final : public Component {
  ENGINE_COMPONENT(Camera, Component);

 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  glm::vec4 backgroundColor{0.1f, 0.12f, 0.16f, 1};

  static void Reflect(TypeBuilder<Camera>& t);

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Pixels from the top-left corner, y growing downwards, as pointer events come; z is the
  // depth in front of the camera (negative behind it, where x and y mean nothing).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, float screenWidth, float screenHeight) const;
};

}  // namespace engine
