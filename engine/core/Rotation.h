#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotation conventions of the engine: y up, z forward, x right; Euler angles in degrees
// compose as yaw * pitch * roll and read back in [0, 360).
class Rotation {
 public:
  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& rotation);
  // Rotation whose forward (+z) is `forward` and whose up leans to `up`; identity for a zero
  // or colinear input.
  static glm::quat Look(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
  static float WrapDegrees(float degrees);
};

}  // namespace engine
