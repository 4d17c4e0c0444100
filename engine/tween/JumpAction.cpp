/*
 * Captures the start in Begin, then has each Apply write a point of the hopping arc in the same
 * space, local or world, that the start was read from.
 */
#include "engine/tween/JumpAction.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

JumpAction::JumpAction(Transform& transform, const JumpSettings& settings)
    : transform_(transform), settings_(settings) {
  settings_.jumps = std::max(1, settings_.jumps);
}

void JumpAction::Begin(bool relative) {
  start_ = settings_.local ? transform_.localPosition() : transform_.position();
  // From here on the end is absolute, as PointAt expects.
  if (relative) settings_.end += start_;
}

glm::vec3 JumpAction::PointAt(const glm::vec3& start, const JumpSettings& settings, float t) {
  const float hops = t * static_cast<float>(std::max(1, settings.jumps));
  const float withinHop = hops - std::floor(hops);
  // With 2 jumps, t = 0.375 gives hops 0.75 and rise 0.5, which out-quad lifts to 0.75 of the
  // power; at t = 1 the fraction is 0, so no height is added.
  const float rise = withinHop < 0.5f ? 2 * withinHop : 2 - 2 * withinHop;
  glm::vec3 position = start + (settings.end - start) * t;
  position.y += settings.power * Ease::Evaluate(EaseType::OutQuad, rise);
  return position;
}

void JumpAction::Apply(float t) {
  glm::vec3 position = PointAt(start_, settings_, t);
  if (settings_.snapping) position = glm::round(position);
  if (settings_.local)
    transform_.SetLocalPosition(position);
  else
    transform_.SetPosition(position);
}

}  // namespace engine
