#include "engine/camera/CameraPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rotation.h"

namespace engine {
namespace {
constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kLevelSlack = 1e-3f;

// No roll: the view's right edge lies flat.
bool Level(const glm::quat& rotation) {
  return std::abs((rotation * glm::vec3(1, 0, 0)).y) < kLevelSlack;
}
}  // namespace

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  glm::quat rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, k));
  // A turn between two level views would roll on the way; keep its horizon flat instead.
  if (Level(from.rotation) && Level(to.rotation)) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    if (glm::length(glm::cross(forward, kUp)) > kLevelSlack) rotation = Rotation::Look(forward);
  }
  return {from.position + (to.position - from.position) * k, rotation,
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * k};
}

}  // namespace engine
