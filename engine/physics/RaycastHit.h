#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// The nearest collider along a ray; the pointer is for use right away, not to keep.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0, 0, 0};
  glm::vec3 normal{0, 0, 0};
  float distance = 0;
};

}  // namespace engine
