/*
 * Ties a clip's curves to the transforms they move and writes the curves' values at a given time.
 * Binding looks up one target per curve, in curve order, and applying pairs the two lists by
 * index. Apply therefore needs the same clip that was last bound.
 */
#include "engine/animation/CurveBindings.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"

namespace engine {

void CurveBindings::Bind(const AnimationClip& clip, GameObject& root, const MissingPath& missing) {
  targets_.clear();
  targets_.reserve(clip.curves().size());
  for (const ClipCurve& curve : clip.curves()) {
    GameObject* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) missing(curve.path);
    // Pushed even when nothing was found: if curve 1 of 3 has no object, curve 2 must still meet
    // targets_[2].
    targets_.push_back({Ref<Transform>(target ? &target->transform() : nullptr)});
  }
}

void CurveBindings::SetAngles(Target& target, Transform& transform, const glm::vec3& angles) {
  // The rotation is compared too, so a turn made by other code is overwritten even when the curve
  // stands still.
  if (angles == target.angles && transform.localRotation() == target.rotation) return;
  UpdateHalfAngles(target, angles);
  transform.SetLocalRotation(Rotation::FromHalfAngles(target.cos, target.sin));
  target.rotation = transform.localRotation();
}

// The sign counts too: -0 makes other half angles than 0.
void CurveBindings::UpdateHalfAngles(Target& target, const glm::vec3& angles) {
  for (int axis = 0; axis < 3; ++axis) {
    if (angles[axis] == target.angles[axis] &&
        std::signbit(angles[axis]) == std::signbit(target.angles[axis]))
      continue;
    const glm::vec2 half = Rotation::HalfAngle(angles[axis]);
    target.cos[axis] = half[0];
    target.sin[axis] = half[1];
  }
  // Stored after the loop, which needs the old angles: from (0, 90, 0) to (0, 95, 0) only y is
  // worked out again.
  target.angles = angles;
}

void CurveBindings::Apply(const AnimationClip& clip, float time, Channels channels) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const ClipCurve& curve = clip.curves()[i];
    if (channels == Channels::ActivityOnly && curve.property != CurveProperty::Active) continue;
    Transform* transform = targets_[i].transform.get();
    if (!transform) continue;
    const glm::vec3 value = curve.curve.Evaluate(time);
    switch (curve.property) {
      case CurveProperty::LocalPosition:
        if (transform->localPosition() != value) transform->SetLocalPosition(value);
        break;
      case CurveProperty::LocalEulerAngles:
        SetAngles(targets_[i], *transform, value);
        break;
      case CurveProperty::LocalScale:
        if (transform->localScale() != value) transform->SetLocalScale(value);
        break;
      case CurveProperty::Active:
        // Exactly 0.5 switches the object off.
        transform->gameObject().SetActive(value.x > 0.5f);
        break;
    }
  }
}

}  // namespace engine
