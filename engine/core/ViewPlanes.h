#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The six planes of a camera's view volume, each pointing inward with a unit normal.
class ViewPlanes {
 public:
  static ViewPlanes Of(const glm::mat4& viewProjection);

  // True when a ball of `radius` about `centre` lies wholly outside the volume.
  bool Excludes(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine
