#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotation conventions of the engine: y up, z forward, x right; Euler angles in degrees
// compose as yaw * pitch * roll and read back in [0, 360).
class Rotation {
 public:
  static glm::quat FromEuler(const glm::vec3& degrees);
  // FromEuler from the cosines and sines of the half angles: a caller that keeps them axis by
  // axis works out only those of the angles that changed.
  static glm::quat FromHalfAngles(const glm::vec3& cos, const glm::vec3& sin);
  // The cosine and sine of half an angle in degrees, as FromEuler takes each axis.
  static glm::vec2 HalfAngle(float degrees);
  static glm::vec3 ToEuler(const glm::quat& rotation);
  // Rotation whose forward (+z) is `forward` and whose up leans to `up`; identity for a zero
  // or colinear input.
  static glm::quat Look(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
  static float WrapDegrees(float degrees);
};

}  // namespace engine
