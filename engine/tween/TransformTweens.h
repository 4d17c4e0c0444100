#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/JumpAction.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Transform;

// Tweens of a transform on the current engine; each ends with the transform.
class TransformTweens {
 public:
  static Tween Move(Transform& transform, const glm::vec3& end, float duration);
  static Tween MoveLocal(Transform& transform, const glm::vec3& end, float duration);
  static Tween Jump(Transform& transform, const JumpSettings& jump, float duration);
  // Euler angles in degrees.
  static Tween Rotate(Transform& transform, const glm::vec3& end, float duration,
                      RotateMode mode = RotateMode::Shortest);
  static Tween RotateLocal(Transform& transform, const glm::vec3& end, float duration,
                           RotateMode mode = RotateMode::Shortest);
  static Tween Scale(Transform& transform, const glm::vec3& end, float duration);
};

}  // namespace engine
