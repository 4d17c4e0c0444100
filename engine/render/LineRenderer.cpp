/*
 * Registers the line's data fields and edits its points, which are stored as given and converted
 * to world space only when read through WorldPosition.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  t.Field("positions", &LineRenderer::positions)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
  // Negative counts clear the list; otherwise the points that still fit are kept.
  positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) return;
  positions[static_cast<std::size_t>(index)] = position;
}

// The index must lie within 0 to positionCount() - 1, as it is used unchecked here, unlike in
// SetPosition.
glm::vec3 LineRenderer::WorldPosition(int index) const {
  const glm::vec3& point = positions[static_cast<std::size_t>(index)];
  return useWorldSpace ? point : transform().TransformPoint(point);
}

}  // namespace engine
