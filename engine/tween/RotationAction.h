#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Transform;

// Turns a transform by interpolating Euler angles (degrees) from the current ones.
class RotationAction final : public TweenAction {
 public:
  RotationAction(Transform& transform, const glm::vec3& endDegrees, RotateMode mode, bool local);

  void Begin(bool relative) override;
  void Apply(float t) override;

 private:
  Transform& transform_;
  glm::vec3 end_;
  RotateMode mode_;
  bool local_;
  glm::vec3 start_{0, 0, 0};
  glm::vec3 turn_{0, 0, 0};
};

}  // namespace engine
