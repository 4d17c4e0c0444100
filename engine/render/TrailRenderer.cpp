/*
 * Keeps a trail as points ordered oldest first, so Record can expire a prefix and measure the
 * distance moved from the last one.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
  t.Field("emitting", &TrailRenderer::emitting)
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

void TrailRenderer::OnDisable() {
  Clear();
  RenderComponent::OnDisable();
}

float TrailRenderer::AgeOf(const Point& point, double now) const {
  // Also keeps the division below from a zero divisor.
  if (time <= 0) return 1;
  return std::clamp(static_cast<float>((now - point.birth) / time), 0.0f, 1.0f);
}

void TrailRenderer::Record(double now) {
  const auto expired = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.birth < time; });
  points_.erase(points_.begin(), expired);
  // Checked after expiry, so a trail that stops emitting still fades away.
  if (!emitting) return;
  const glm::vec3 position = transform().position();
  if (!points_.empty() && glm::distance(points_.back().position, position) < minVertexDistance)
    return;
  // Dropping the oldest point keeps the size within the storage reserved by the constructor, so
  // recording does not reallocate.
  if (points_.size() == kCapacity) points_.erase(points_.begin());
  points_.push_back({position, now});
}

}  // namespace engine
