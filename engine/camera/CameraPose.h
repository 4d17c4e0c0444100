#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Where a camera stands, where it looks and how wide it sees (vertical, degrees).
struct CameraPose {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;

  // `from` at 0, `to` at 1; t is clamped, rotations take the short way round, and a blend
  // between two views without roll keeps its horizon level all the way.
  static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};

}  // namespace engine
