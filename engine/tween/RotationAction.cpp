/*
 * Begin fixes the start angles and a turn for each axis; Apply adds the eased share of that turn.
 */
#include "engine/tween/RotationAction.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
// Maps to [-180, 180): 340 becomes 520, then 160, then -20. fmod keeps the sign of its input,
// hence the correction for negatives.
float WrapHalfTurn(float degrees) {
  float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped - 180.0f;
}
}  // namespace

RotationAction::RotationAction(Transform& transform, const glm::vec3& endDegrees, RotateMode mode,
                               bool local)
    : transform_(transform), end_(endDegrees), mode_(mode), local_(local) {}

void RotationAction::Begin(bool relative) {
  start_ = local_ ? transform_.localEulerAngles() : transform_.eulerAngles();
  turn_ = relative ? end_ : end_ - start_;
  // Relative turns are wrapped too, so a relative 360 becomes 0.
  if (mode_ == RotateMode::Shortest)
    turn_ = {WrapHalfTurn(turn_.x), WrapHalfTurn(turn_.y), WrapHalfTurn(turn_.z)};
}

void RotationAction::Apply(float t) {
  const glm::vec3 angles = start_ + turn_ * t;
  if (local_)
    transform_.SetLocalEulerAngles(angles);
  else
    transform_.SetEulerAngles(angles);
}

}  // namespace engine
