/*
 * Reads the six planes straight out of a view-projection matrix and tests a ball against each in
 * turn.
 */
#include "engine/core/ViewPlanes.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

ViewPlanes ViewPlanes::Of(const glm::mat4& viewProjection) {
  // glm indexes columns, so after transposing m[3] + m[0] is row sums, the left plane.
  const glm::mat4 m = glm::transpose(viewProjection);
  ViewPlanes view;
  view.planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // Unit normals make the dot product in Excludes a distance, comparable with a radius.
  for (glm::vec4& plane : view.planes_) plane /= glm::length(glm::vec3(plane));
  return view;
}

bool ViewPlanes::Excludes(const glm::vec3& centre, float radius) const {
  for (const glm::vec4& plane : planes_)
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return true;
  return false;
}

}  // namespace engine
