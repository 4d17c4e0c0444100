/*
 * Mixes two poses, position and field of view linearly and rotation by slerp, renormalised to
 * remove rounding drift from the quaternion.
 */
#include "engine/camera/CameraPose.h"

#include <algorithm>

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  return {from.position + (to.position - from.position) * k,
          glm::normalize(glm::slerp(from.rotation, to.rotation, k)),
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * k};
}

}  // namespace engine
