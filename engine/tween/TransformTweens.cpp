/*
 * Starts tweens on the current engine's manager in two ways: plain values go through To with a
 * getter and a setter, while jumps and rotations need their own action class because their path is
 * more than a straight blend.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/RotationAction.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
TweenManager& Manager() {
  return TweenManager::Of(Engine::Current());
}
}  // namespace

Tween TransformTweens::Move(Transform& transform, const glm::vec3& end, float duration) {
  // The lambdas outlive this call, so they carry a copy of the pointer. Passing the transform as
  // well ties the tween to it, which keeps that pointer from being used after the transform is
  // gone.
  Transform* t = &transform;
  return Manager().To(
      transform, [t] { return t->position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, end,
      duration);
}

Tween TransformTweens::MoveLocal(Transform& transform, const glm::vec3& end, float duration) {
  Transform* t = &transform;
  return Manager().To(
      transform, [t] { return t->localPosition(); },
      [t](const glm::vec3& p) { t->SetLocalPosition(p); }, end, duration);
}

Tween TransformTweens::Jump(Transform& transform, const JumpSettings& jump, float duration) {
  // The pointer and duration are for the manager; the remaining arguments construct the action.
  return Manager().Start<JumpAction>(&transform, duration, transform, jump);
}

Tween TransformTweens::Rotate(Transform& transform, const glm::vec3& end, float duration,
                              RotateMode mode) {
  // The last argument picks world angles here and local ones in RotateLocal.
  return Manager().Start<RotationAction>(&transform, duration, transform, end, mode, false);
}

Tween TransformTweens::RotateLocal(Transform& transform, const glm::vec3& end, float duration,
                                   RotateMode mode) {
  return Manager().Start<RotationAction>(&transform, duration, transform, end, mode, true);
}

Tween TransformTweens::Scale(Transform& transform, const glm::vec3& end, float duration) {
  Transform* t = &transform;
  return Manager().To(
      transform, [t] { return t->localScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
      end, duration);
}

}  // namespace engine
