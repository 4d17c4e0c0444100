#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
  still_ = std::all_of(keys_.begin(), keys_.end(),
                       [&](const Keyframe& key) { return key.value == keys_.front().value; });
}

glm::vec3 AnimationCurve::Evaluate(float time) const {
  if (still_) return keys_.empty() ? glm::vec3(0) : keys_.front().value;
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  if (interpolation_ == CurveInterpolation::Step) return a.value;
  float u = (time - a.time) / (b.time - a.time);
  // Hermite with flat tangents: eases in and out of every key.
  if (interpolation_ == CurveInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
  // Written as a step from a, so that an axis both keys share stays exactly at their value.
  return a.value + (b.value - a.value) * u;
}

}  // namespace engine
