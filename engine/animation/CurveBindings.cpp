/*
 * Resolves each curve's path to an object once, then writes sampled values to those objects. Bind
 * must run before Apply, with the same clip, because the two match targets to curves by position.
 */
#include "engine/animation/CurveBindings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CurveBindings::Bind(const AnimationClip& clip, GameObject& root, const MissingPath& missing) {
  targets_.clear();
  for (const ClipCurve& curve : clip.curves()) {
    GameObject* target = curve.path.empty() ? &root : root.Find(curve.path);
    // A missing object is still stored as a null entry, or later targets would slip onto the wrong
    // curves.
    if (!target) missing(curve.path);
    targets_.emplace_back(target);
  }
}

void CurveBindings::Apply(const AnimationClip& clip, float time) const {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    GameObject* target = targets_[i].get();
    if (!target) continue;
    const ClipCurve& curve = clip.curves()[i];
    const glm::vec3 value = curve.curve.Evaluate(time);
    switch (curve.property) {
      case CurveProperty::LocalPosition:
        target->transform().SetLocalPosition(value);
        break;
      case CurveProperty::LocalEulerAngles:
        target->transform().SetLocalEulerAngles(value);
        break;
      case CurveProperty::LocalScale:
        target->transform().SetLocalScale(value);
        break;
      case CurveProperty::Active:
        // Active keys hold 1 or 0, so 0.5 separates them.
        target->SetActive(value.x > 0.5f);
        break;
    }
  }
}

}  // namespace engine
