#include "engine/animation/CurveBindings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CurveBindings::Bind(const AnimationClip& clip, GameObject& root, const MissingPath& missing) {
  targets_.clear();
  targets_.reserve(clip.curves().size());
  for (const ClipCurve& curve : clip.curves()) {
    GameObject* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) missing(curve.path);
    targets_.push_back({Ref<GameObject>(target)});
  }
}

void CurveBindings::SetAngles(Target& target, Transform& transform, const glm::vec3& angles) {
  if (angles == target.angles && transform.localRotation() == target.rotation) return;
  transform.SetLocalEulerAngles(angles);
  target.angles = angles;
  target.rotation = transform.localRotation();
}

void CurveBindings::Apply(const AnimationClip& clip, float time, Channels channels) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const ClipCurve& curve = clip.curves()[i];
    if (channels == Channels::ActivityOnly && curve.property != CurveProperty::Active) continue;
    GameObject* target = targets_[i].object.get();
    if (!target) continue;
    const glm::vec3 value = curve.curve.Evaluate(time);
    Transform& transform = target->transform();
    switch (curve.property) {
      case CurveProperty::LocalPosition:
        if (transform.localPosition() != value) transform.SetLocalPosition(value);
        break;
      case CurveProperty::LocalEulerAngles:
        SetAngles(targets_[i], transform, value);
        break;
      case CurveProperty::LocalScale:
        if (transform.localScale() != value) transform.SetLocalScale(value);
        break;
      case CurveProperty::Active:
        target->SetActive(value.x > 0.5f);
        break;
    }
  }
}

}  // namespace engine
