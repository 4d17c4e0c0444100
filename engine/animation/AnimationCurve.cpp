/*
 * Samples a keyframe track by binary search for the two keys around a time, then blends them as
 * the interpolation asks.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

glm::vec3 AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return glm::vec3(0);
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  if (interpolation_ == CurveInterpolation::Step) return a.value;
  // Cannot divide by zero, since a.time <= time < b.time. Keys at 1 and 3 sampled at 1.5 give
  // 0.25, which Smooth turns into 0.156.
  float u = (time - a.time) / (b.time - a.time);
  // Hermite with flat tangents: eases in and out of every key.
  if (interpolation_ == CurveInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
  return glm::mix(a.value, b.value, u);
}

}  // namespace engine
