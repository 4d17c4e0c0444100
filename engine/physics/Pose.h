#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Transform;

// Position, rotation and scale of a transform; built from the local values only, so it reads
// the same every step while nothing moves.
struct Pose {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1, 1, 1};

  // `transform` in the space of `ancestor` (inside its scale), or in the world when null.
  static Pose Between(const Transform& transform, const Transform* ancestor);
  // The world pose the transform keeps, shared with its parents' own.
  static Pose World(const Transform& transform);
};

}  // namespace engine
